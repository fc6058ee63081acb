#pragma once
// The header and the task directory of a library file: the format word, the task
// count N, and N + 1 rising file offsets at the end of the file (task starts, then the
// directory's own offset D). Checked over bytes: a whole file in memory, or the pieces
// a reader of the file takes. Leaves out the records themselves.
#include <cstdint>

namespace library {

constexpr int MAX_TASKS = 8191;  // the directory is handled in 16-bit arithmetic
constexpr uint32_t HEADER_BYTES = 4;
constexpr uint32_t ENTRY_BYTES = 4;
constexpr uint32_t COUNT_OFFSET = 2;
constexpr uint32_t MIN_LIBRARY_BYTES = HEADER_BYTES + ENTRY_BYTES;

// What a reader learns from the header and the end of the file.
struct TaskDirectory {
    int16_t taskCount = 0;         // N
    uint32_t fileLength = 0;       // L
    uint32_t directoryOffset = 4;  // D
};

struct TaskLocation {
    uint32_t offset = 0;  // start of the record in the file
    uint32_t size = 0;    // its length
};

// The file position of directory entry j: L - 4 * (N + 1 - j).
uint32_t entryPosition(const TaskDirectory& directory, int j);

// N from the header and D from the last entry of a file of length L, when they hold
// together: N from 0 to MAX_TASKS, L = D + 4 * (N + 1).
bool directoryFits(int16_t taskCount, uint32_t offset, uint32_t length, TaskDirectory* directory);
// The count entries from entry `first` on: entry 0 is 4 and each entry is above the one
// before, *previous holding the last one from call to call.
bool entriesFit(const uint8_t* entries, uint32_t first, uint32_t count, uint32_t* previous);
// A task's start and length from its entry and the next (at entries), inside the task
// data. 0, or -1 when they are not rising inside it.
int locationFrom(const uint8_t* entries, const TaskDirectory& directory, TaskLocation* location);

// The checks of the whole directory on a library held whole in memory (length bytes at
// file): N, L and D hold together, entry 0 = 4, entries rising strictly, entry N = D. The
// format word is not looked at. 0, or -1 for bytes that are not a sound library.
int viewDirectory(const uint8_t* file, uint32_t length, TaskDirectory* directory);
// The editor's check on bytes: the whole format word 0, then viewDirectory. 0 or -1.
int viewLibrary(const uint8_t* file, uint32_t length, TaskDirectory* directory);
// Start and length of task k of a directory that viewDirectory accepted; 0 or -1.
int locateTaskIn(const uint8_t* file, const TaskDirectory& directory, int k,
                 TaskLocation* location);

}  // namespace library
