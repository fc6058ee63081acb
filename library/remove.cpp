// removeTask: record k (G bytes) is first copied past the end of the file, where the
// final truncation drops it again; the following records then move down by G, the
// closed-up directory is written after them, the count at offset 2, and the file is
// cut to L - G - 4. The file ends as the in-place algorithm leaves it, but until the
// count is written every step can be undone from the copy and the old directory.
#include <algorithm>

#include "library/byte_mover.h"
#include "library/bytes.h"
#include "library/library_edit.h"
#include "library/library_file.h"
#include "library/messages.h"
#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

namespace {

struct Removal {
    int k = 0;
    uint32_t start = 0;   // A, entry k
    uint32_t length = 0;  // G
    uint32_t moved = 0;   // bytes of the following records already moved down
};

// Entries j < k as they were, entries after k less G; the old entry k + 1 comes first.
bool writeClosedDirectory(const LibraryEdit& edit, const Removal& removal) {
    const int n = edit.old.taskCount;
    if (!seekTo(edit.handle, edit.old.directoryOffset - removal.length)) return false;
    uint8_t chunk[LOCAL_MOVE_BYTES];
    uint32_t used = 0;
    for (int j = 0; j < n; ++j) {
        const uint32_t entry =
            j < removal.k ? oldEntry(edit, j) : oldEntry(edit, j + 1) - removal.length;
        putLong(chunk + used, entry);
        used += ENTRY_BYTES;
        if (used == sizeof chunk || j == n - 1) {
            if (!writeExact(edit.handle, chunk, used)) return false;
            used = 0;
        }
    }
    return true;
}

bool moveDown(const LibraryEdit& edit, Removal* removal, const MoveBuffer& buffer) {
    const uint32_t following = edit.old.directoryOffset - (removal->start + removal->length);
    removal->moved = copyFrontFirst(edit.handle, removal->start + removal->length, removal->start,
                                    following, buffer);
    return removal->moved == following && writeClosedDirectory(edit, *removal) &&
           writeWordAt(edit.handle, COUNT_OFFSET, static_cast<uint16_t>(edit.old.taskCount - 1)) &&
           dos::truncate(edit.handle, edit.old.fileLength - removal->length - ENTRY_BYTES) == 0;
}

// The moved records go back up by G, then record k from its copy at the old end.
// Nothing was overwritten when not one byte had moved yet. A move cut short spoiled
// only the bytes it wrote; once the move is done, the closed-up directory written
// after the records may have spoiled the rest of them too.
int undoRemoval(const LibraryEdit& edit, const Removal& removal, const MoveBuffer& buffer) {
    const uint32_t following = edit.old.directoryOffset - (removal.start + removal.length);
    if (removal.moved == 0 && following > 0) return undoGrowth(edit);
    uint32_t shifted = removal.moved > removal.length ? removal.moved - removal.length : 0;
    if (removal.moved == following) shifted = following;
    const bool recordsBack = copyBackFirst(edit.handle, removal.start,
                                           removal.start + removal.length, shifted, buffer) &&
                             copyFrontFirst(edit.handle, edit.old.fileLength, removal.start,
                                            removal.length, buffer) == removal.length;
    return undoEdit(edit, recordsBack);
}

int removeFrom(const LibraryEdit& edit, int k) {
    if (k < 0 || k >= edit.old.taskCount) {
        showMessage(Message::NO_SUCH_TASK);
        return -1;
    }
    Removal removal{k, oldEntry(edit, k), oldEntry(edit, k + 1) - oldEntry(edit, k)};
    MoveBuffer buffer;
    acquireMoveBuffer(&buffer);
    int result = 0;
    if (copyFrontFirst(edit.handle, removal.start, edit.old.fileLength, removal.length, buffer) !=
        removal.length) {
        result = undoGrowth(edit);
    } else if (!moveDown(edit, &removal, buffer)) {
        result = undoRemoval(edit, removal, buffer);
    }
    releaseMoveBuffer(&buffer);
    return result;
}

}  // namespace

int removeTask(const char* libraryName, int k) {
    const int handle = dos::open(libraryName, dos::OPEN_READ_WRITE);
    if (handle < 0) return -1;
    LibraryEdit edit;
    int result = beginEdit(handle, false, &edit);
    if (result == 0) result = removeFrom(edit, k);
    endEdit(&edit);
    return result;
}

}  // namespace library
