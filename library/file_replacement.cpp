/*
 * Replaces a file by way of a temporary copy: beginReplacement creates it, the caller writes
 * through its handle, and finishReplacement commits, closes and renames it, or removes it on
 * failure. The named file is not touched before the rename.
 */
#include "library/file_replacement.h"

#include "platform/dos/files.h"

namespace library {

int beginReplacement(const char* name, FileReplacement* replacement) {
    replacement->name = name;
    replacement->copy =
        platform::dos::createTemporary(name, replacement->copyName, sizeof replacement->copyName);
    return replacement->copy < 0 ? -1 : 0;
}

Replaced finishReplacement(FileReplacement* replacement, bool written, bool replace) {
    const bool committed = written && platform::dos::commit(replacement->copy) == 0;
    // Closed even when the writing failed, and before the rename or the removal.
    const bool closed = platform::dos::close(replacement->copy) == 0;
    replacement->copy = -1;
    if (!committed || !closed ||
        platform::dos::rename(replacement->copyName, replacement->name, replace) != 0) {
        platform::dos::remove(replacement->copyName);
        return Replaced::NOT_DONE;
    }
    // The new file already has the name here, so a failed folder commit is reported apart from
    // NOT_DONE.
    return platform::dos::commitFolder(replacement->name) == 0 ? Replaced::DONE
                                                               : Replaced::UNCONFIRMED;
}

}  // namespace library
