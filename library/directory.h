#pragma once
// The header and the task directory of a library file: the format word, the task
// count N, and N + 1 rising file offsets at the end of the file (task starts, then the
// directory's own offset D). Leaves out the records themselves.
#include <cstdint>

namespace library {

constexpr int MAX_TASKS = 8191;  // the directory is handled in 16-bit arithmetic
constexpr uint32_t HEADER_BYTES = 4;
constexpr uint32_t ENTRY_BYTES = 4;
constexpr uint32_t COUNT_OFFSET = 2;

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

// Reads N, L and D of an open file and checks the directory: N from 0 to MAX_TASKS,
// L = D + 4 * (N + 1), entry 0 = 4, entries rising strictly, entry N = D. The format
// word is not looked at. 0, or -1 for a file that is not a sound library.
int readDirectory(int handle, TaskDirectory* directory);
// The editor's check: the whole format word 0, then readDirectory. 0, or -1 after the
// not-a-library message.
int checkLibrary(int handle, TaskDirectory* directory);
// Start and length of task k from entries k and k + 1, read afresh. 0, or -1 when k is
// not a task of the directory or the entries are not rising inside the task data.
int locateTask(int handle, const TaskDirectory& directory, int k, TaskLocation* location);

// The locations of tasks first to first + count - 1 (count from 1 to LOCATE_CHUNK) from
// one read of their entries: each as locateTask gives it, or of size 0 where locateTask
// fails. 0, or -1 when they are not tasks of the directory or cannot be read.
constexpr int LOCATE_CHUNK = 128;
int locateTasks(int handle, const TaskDirectory& directory, int first, int count,
                TaskLocation* locations);

// The same checks on a library held whole in memory (length bytes at file), for
// programs that read it without DOS: 0, or -1 for bytes that are not a sound library.
int viewDirectory(const uint8_t* file, uint32_t length, TaskDirectory* directory);
// Start and length of task k of a directory that viewDirectory accepted; 0 or -1.
int locateTaskIn(const uint8_t* file, const TaskDirectory& directory, int k,
                 TaskLocation* location);

}  // namespace library
