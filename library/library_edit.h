#pragma once
// What appending and removing share: the library as it was before the command (its
// header and its whole directory held in a memory block), and putting that back when
// a write fails part-way. Leaves out the records, which each command moves itself.
#include <cstdint>

#include "library/directory.h"
#include "platform/memory/blocks.h"

namespace library {

struct LibraryEdit {
    int handle = -1;
    TaskDirectory old = {};  // fileLength 0: the file was empty or new
    memory::BlockRef entries = memory::NO_BLOCK;
    uint8_t firstEntry[ENTRY_BYTES] = {4, 0, 0, 0};  // the directory of an empty file
};

// The old directory's N + 1 entries, 4 bytes each.
const uint8_t* oldEntries(const LibraryEdit& edit);
uint32_t oldEntry(const LibraryEdit& edit, int j);
uint32_t oldDirectoryBytes(const LibraryEdit& edit);

// Checks the open library and reads its directory into a block; a file of 0 bytes is
// taken as an empty library when allowEmpty. 0, or -1 after the message.
int beginEdit(int handle, bool allowEmpty, LibraryEdit* edit);
// Writes the old directory and count back, reads them back to be sure, and cuts the
// file to its old length; then the write-failure message says whether the library is
// as it was (recordsRestored false: the caller could not put its records back).
// Returns -1.
int undoEdit(const LibraryEdit& edit, bool recordsRestored = true);
// For a failure that only added bytes past the old end: cuts them off, then the message.
int undoGrowth(const LibraryEdit& edit);
// Releases the directory block and closes the file.
void endEdit(LibraryEdit* edit);

}  // namespace library
