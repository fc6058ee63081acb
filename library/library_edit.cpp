#include "library/library_edit.h"

#include <algorithm>
#include <cstring>

#include "library/bytes.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

const uint8_t* oldEntries(const LibraryEdit& edit) {
    return memory::isBlock(edit.entries) ? memory::blockAddress(edit.entries) : edit.firstEntry;
}

uint32_t oldEntry(const LibraryEdit& edit, int j) {
    return getLong(oldEntries(edit) + ENTRY_BYTES * uint32_t(j));
}

uint32_t oldDirectoryBytes(const LibraryEdit& edit) {
    return ENTRY_BYTES * (uint32_t(edit.old.taskCount) + 1);
}

int beginEdit(int handle, bool allowEmpty, LibraryEdit* edit) {
    edit->handle = handle;
    if (allowEmpty && dos::length(handle) == 0) return 0;
    if (checkLibrary(handle, &edit->old) != 0) return -1;
    const uint32_t bytes = oldDirectoryBytes(*edit);
    edit->entries = memory::allocBlock(bytes);
    if (!memory::isBlock(edit->entries)) {
        showMessage(Message::NO_DIRECTORY_MEMORY);
        return -1;
    }
    if (readAt(handle, edit->old.directoryOffset, memory::blockAddress(edit->entries), bytes))
        return 0;
    showMessage(Message::NOT_A_LIBRARY);
    return -1;
}

namespace {

int reportUndo(bool restored) {
    showMessage(restored ? Message::WRITE_UNDONE : Message::WRITE_DAMAGED);
    return -1;
}

bool cutToOldLength(const LibraryEdit& edit) {
    return dos::truncate(edit.handle, edit.old.fileLength) == 0;
}

// The old directory and count read back as they were.
bool directoryIsBack(const LibraryEdit& edit) {
    uint8_t chunk[512];
    const uint8_t* entries = oldEntries(edit);
    const uint32_t bytes = oldDirectoryBytes(edit);
    for (uint32_t done = 0; done < bytes; done += sizeof chunk) {
        const uint32_t count = std::min<uint32_t>(bytes - done, sizeof chunk);
        if (!readAt(edit.handle, edit.old.directoryOffset + done, chunk, count) ||
            std::memcmp(chunk, entries + done, count) != 0)
            return false;
    }
    uint8_t count[2];
    return readAt(edit.handle, COUNT_OFFSET, count, 2) &&
           getWord(count) == static_cast<uint16_t>(edit.old.taskCount);
}

}  // namespace

int undoEdit(const LibraryEdit& edit, bool recordsRestored) {
    const TaskDirectory& old = edit.old;
    if (old.fileLength != 0) {
        writeAt(edit.handle, old.directoryOffset, oldEntries(edit), oldDirectoryBytes(edit));
        writeWordAt(edit.handle, COUNT_OFFSET, static_cast<uint16_t>(old.taskCount));
    }
    const bool back = old.fileLength == 0 || directoryIsBack(edit);
    return reportUndo(recordsRestored && back && cutToOldLength(edit));
}

int undoGrowth(const LibraryEdit& edit) {
    return reportUndo(cutToOldLength(edit));
}

void endEdit(LibraryEdit* edit) {
    memory::freeBlock(edit->entries);
    edit->entries = memory::NO_BLOCK;
    if (edit->handle >= 0) dos::close(edit->handle);
    edit->handle = -1;
}

}  // namespace library
