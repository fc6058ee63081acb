#pragma once
// A task record written from and read into a Task, at a file's current position,
// with raw reads and writes. Reading comes in two steps, the header and then the
// items, so that a program can put the record's mode and palette on the screen before
// any message about the items is shown.
#include <cstdint>

#include "library/task.h"

namespace library {

constexpr int READ_NO_MEMORY = -1;  // a block could not be had (memory message shown)
constexpr int READ_BROKEN = -2;     // the record breaks the layout (not-a-library shown)

// A record being read: its file, the bytes of it not yet read, the memory asked for so
// far and the counts its header gave.
struct RecordReading {
    int handle = -1;
    uint32_t remaining = 0;
    uint32_t memoryBytes = 0;
    int16_t pictureCount = 0;
    int16_t frameCount = 0;
};

// Writes the record and leaves the position after it. 0, or -1 when a write fell short
// (no message: the caller undoes what it wrote).
int writeTask(int handle, const Task& task);
// Starts reading a record of recordSize bytes (its directory length) at the file's
// position: task gets the header's mode, palette and correct frame, and no items. 0, or
// READ_BROKEN with the message shown.
int readTaskHeader(int handle, uint32_t recordSize, Task& task, RecordReading* reading);
// Reads the items after the header into task, one block per picture and line, checking
// every count and length against the record. On failure the blocks read so far are
// freed, the three counts are 0 and the message has been shown. 0 or a READ_ code.
int readTaskItems(RecordReading& reading, Task& task);

}  // namespace library
