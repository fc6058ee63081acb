#pragma once
// What appending, removing and replacing share: the library as it was before the
// command (its header and its whole directory held in a memory block), and the one
// safe write that makes the changed library: a new copy beside it, committed to the
// disk, renamed over the old file, and the folder committed. Until the rename the old
// library is untouched; after it the new one is whole.
#include <cstdint>

#include "library/directory.h"
#include "library/task.h"
#include "platform/memory/blocks.h"

namespace library {

struct LibraryEdit {
    const char* name = nullptr;
    int handle = -1;         // the library, open for reading and writing; -1: a new one
    TaskDirectory old = {};  // fileLength 0: the file was empty or new
    platform::memory::BlockRef entries = platform::memory::NO_BLOCK;
    uint8_t firstEntry[ENTRY_BYTES] = {4, 0, 0, 0};  // the directory of an empty file
};

// One change of the task list at task `at`: the old task there left out, a new record
// put in there, or both. Appending is a record put in at N.
struct TaskChange {
    int at = 0;
    bool dropsOld = false;
    const Task* added = nullptr;
};

// Checks the open library (handle -1: a new one) and reads its directory into a
// block; a file of 0 bytes is taken as an empty library when allowEmpty. 0, or -1
// after the message.
int beginEdit(const char* name, int handle, bool allowEmpty, LibraryEdit* edit);
// Writes the changed library and puts it in place of the old one. A LIBRARY_ code of
// change_result.h, after its message.
int writeChange(const LibraryEdit& edit, const TaskChange& change);
// Releases the directory block and closes the file.
void endEdit(LibraryEdit* edit);

}  // namespace library
