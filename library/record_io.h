#pragma once
// A task record written from and read into a Task, at a file's current position,
// with raw reads and writes. Writing takes the display mode and palette from the
// graphics system; reading puts the display into the record's mode and palette.
#include <cstdint>

#include "library/task.h"

namespace library {

constexpr int READ_NO_MEMORY = -1;  // a block could not be had (memory message shown)
constexpr int READ_BROKEN = -2;     // the record breaks the layout (not-a-library shown)

// Writes the record and leaves the position after it. 0, or -1 when a write fell short
// (no message: the caller undoes what it wrote).
int writeTask(int handle, const Task& task);
// Reads a record of recordSize bytes (its directory length) into task, one block per
// picture and line, checking every count and length against the record. Display mode,
// metrics and palette are set from the record. On failure the blocks read so far are
// freed, the three counts are 0 and the message has been shown. 0 or a READ_ code.
int readTask(int handle, Task& task, uint32_t recordSize);

}  // namespace library
