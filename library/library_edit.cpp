// The changed library is written front to back into a new file: the header with the
// new count, the records before task `at` copied, the added record, the records after
// copied, and the new directory; file_replacement puts it in place of the library.
#include "library/library_edit.h"

#include "library/bytes.h"
#include "library/change_result.h"
#include "library/file_replacement.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "library/record_io.h"
#include "platform/dos/files.h"

namespace library {

namespace {

const uint8_t* oldEntries(const LibraryEdit& edit) {
    return platform::memory::isBlock(edit.entries) ? platform::memory::blockAddress(edit.entries)
                                                   : edit.firstEntry;
}

uint32_t oldEntry(const LibraryEdit& edit, int j) {
    return getLong(oldEntries(edit) + ENTRY_BYTES * uint32_t(j));
}

uint32_t oldDirectoryBytes(const LibraryEdit& edit) {
    return ENTRY_BYTES * (uint32_t(edit.old.taskCount) + 1);
}

int newCount(const LibraryEdit& edit, const TaskChange& change) {
    return edit.old.taskCount - (change.dropsOld ? 1 : 0) + (change.added != nullptr ? 1 : 0);
}

// Entries up to `at` as they were; each later one is the old entry it follows from,
// moved by shift (the added record's length less the dropped one's, modulo 2^32).
bool writeDirectory(const LibraryEdit& edit, const TaskChange& change, int copy, uint32_t shift) {
    const int from = (change.dropsOld ? 1 : 0) - (change.added != nullptr ? 1 : 0);
    uint8_t chunk[128 * ENTRY_BYTES];
    uint32_t used = 0;
    const int last = newCount(edit, change);
    for (int j = 0; j <= last; ++j) {
        const uint32_t entry =
            j <= change.at ? oldEntry(edit, j) : oldEntry(edit, j + from) + shift;
        putLong(chunk + used, entry);
        used += ENTRY_BYTES;
        if (used == sizeof chunk || j == last) {
            if (!writeExact(copy, chunk, used)) return false;
            used = 0;
        }
    }
    return true;
}

bool writeCopy(const LibraryEdit& edit, const TaskChange& change, int copy) {
    uint8_t header[HEADER_BYTES] = {0, 0, 0, 0};
    putWord(header + COUNT_OFFSET, static_cast<uint16_t>(newCount(edit, change)));
    const uint32_t start = oldEntry(edit, change.at);
    if (!writeExact(copy, header, sizeof header) ||
        !copyExact(edit.handle, HEADER_BYTES, copy, start - HEADER_BYTES))
        return false;
    uint32_t added = 0;
    if (change.added != nullptr) {
        if (writeTask(copy, *change.added) != 0) return false;
        const int32_t end = filePosition(copy);
        if (end < 0) return false;
        added = uint32_t(end) - start;
    }
    const uint32_t resume = change.dropsOld ? oldEntry(edit, change.at + 1) : start;
    return copyExact(edit.handle, resume, copy, edit.old.directoryOffset - resume) &&
           writeDirectory(edit, change, copy, added - (resume - start));
}

}  // namespace

int beginEdit(const char* name, int handle, bool allowEmpty, LibraryEdit* edit) {
    edit->name = name;
    edit->handle = handle;
    if (handle < 0 || (allowEmpty && platform::dos::length(handle) == 0)) return 0;
    if (checkLibrary(handle, &edit->old) != 0) return -1;
    const uint32_t bytes = oldDirectoryBytes(*edit);
    edit->entries = platform::memory::allocBlock(bytes);
    if (!platform::memory::isBlock(edit->entries)) {
        showMessage(Message::NO_DIRECTORY_MEMORY);
        return -1;
    }
    if (readAt(handle, edit->old.directoryOffset, platform::memory::blockAddress(edit->entries),
               bytes))
        return 0;
    showMessage(Message::NOT_A_LIBRARY);
    return -1;
}

int writeChange(const LibraryEdit& edit, const TaskChange& change) {
    FileReplacement copy;
    if (beginReplacement(edit.name, &copy) != 0) {
        showMessage(edit.handle < 0 ? Message::CANNOT_CREATE : Message::NO_COPY);
        return LIBRARY_UNCHANGED;
    }
    const bool written = writeCopy(edit, change, copy.copy);
    // A new library never replaces a file that appeared under its name meanwhile.
    switch (finishReplacement(&copy, written, edit.handle >= 0)) {
        case Replaced::DONE:
            return LIBRARY_CHANGED;
        case Replaced::UNCONFIRMED:
            showMessage(Message::CHANGE_UNCONFIRMED);
            return LIBRARY_CHANGED_UNCONFIRMED;
        case Replaced::NOT_DONE:
            break;
    }
    showMessage(Message::WRITE_UNDONE);
    return LIBRARY_UNCHANGED;
}

void endEdit(LibraryEdit* edit) {
    platform::memory::freeBlock(edit->entries);
    edit->entries = platform::memory::NO_BLOCK;
    if (edit->handle >= 0) platform::dos::close(edit->handle);
    edit->handle = -1;
}

}  // namespace library
