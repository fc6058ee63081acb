// appendTask: the new record is written over the old directory, the old entries
// follow it, then its end D' as the new last entry, and last the count at offset 2.
#include "library/bytes.h"
#include "library/library_edit.h"
#include "library/library_file.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "library/record_io.h"
#include "platform/dos/files.h"

namespace library {

namespace {

constexpr uint8_t ATTRIBUTE_ARCHIVE = 0x20;

// The new file or the empty one gets its header first: format word and count 0.
bool writeAppended(const LibraryEdit& edit, const Task& task) {
    const uint8_t header[HEADER_BYTES] = {0, 0, 0, 0};
    if (edit.old.fileLength == 0 && !writeAt(edit.handle, 0, header, sizeof header)) return false;
    if (!seekTo(edit.handle, edit.old.directoryOffset) || writeTask(edit.handle, task) != 0)
        return false;
    const int32_t newOffset = filePosition(edit.handle);
    uint8_t last[ENTRY_BYTES];
    putLong(last, static_cast<uint32_t>(newOffset));
    return newOffset > 0 && writeExact(edit.handle, oldEntries(edit), oldDirectoryBytes(edit)) &&
           writeExact(edit.handle, last, sizeof last) &&
           writeWordAt(edit.handle, COUNT_OFFSET, static_cast<uint16_t>(edit.old.taskCount + 1));
}

int openOrCreate(const char* libraryName) {
    const int handle = dos::open(libraryName, dos::OPEN_READ_WRITE);
    return handle >= 0 ? handle : dos::create(libraryName, ATTRIBUTE_ARCHIVE);
}

}  // namespace

int appendTask(const char* libraryName, const Task& task) {
    const int handle = openOrCreate(libraryName);
    if (handle < 0) {
        showMessage(Message::CANNOT_CREATE);
        return -1;
    }
    LibraryEdit edit;
    int result = beginEdit(handle, true, &edit);
    if (result == 0 && edit.old.taskCount == MAX_TASKS) {
        showMessage(Message::LIBRARY_FULL);
        result = -1;
    }
    if (result == 0 && !writeAppended(edit, task)) result = undoEdit(edit);
    endEdit(&edit);
    return result;
}

}  // namespace library
