/*
 * Runs a change as lock, read, edit, write. changeLocked does all the work between lock and unlock
 * and can return from many places, while changeLibrary releases the lock at one place after it.
 */
#include "quizlib/library_change.h"

#include "library/directory_view.h"
#include "library/host_files.h"
#include "library/library_lock.h"
#include "quizlib/library_image.h"

namespace quizlib {

namespace {

Changed changeLocked(const std::string& path, bool mayCreate, const RecordEdit& edit,
                     std::string* reason) {
    LibraryImage image;
    switch (readLibrary(path, &image, reason)) {
        case Opened::OK:
            // A file of 0 bytes reads as OK, so it has to be told apart here: it is a new library
            // only when one may be created.
            if (image.bytes.empty() && !mayCreate) return Changed::NOT_A_LIBRARY;
            break;
        case Opened::MISSING:
            if (!mayCreate) return Changed::MISSING;
            break;
        case Opened::CANNOT_READ:
            return Changed::CANNOT_READ;
        case Opened::NOT_A_LIBRARY:
            return Changed::NOT_A_LIBRARY;
    }
    // The views point into image, which must therefore live until libraryOf has built the new
    // bytes.
    std::vector<std::string_view> records = recordsOf(image);
    if (!edit(records)) return Changed::REFUSED;
    // Counted after the edit, which may add or remove records, and before anything is written.
    if (records.size() > size_t{library::MAX_TASKS}) return Changed::TOO_MANY_TASKS;
    switch (library::replaceWholeFile(path, libraryOf(records), reason)) {
        case library::Written::DONE:
            return Changed::DONE;
        case library::Written::UNCONFIRMED:
            return Changed::UNCONFIRMED;
        case library::Written::NOT_DONE:
            break;
    }
    return Changed::CANNOT_WRITE;
}

}  // namespace

Changed changeLibrary(const std::string& path, bool mayCreate, const RecordEdit& edit,
                      std::string* reason) {
    library::LibraryLock lock;
    switch (library::lockLibrary(path.c_str(), library::LOCK_WAIT_MS, &lock)) {
        case library::LockResult::TAKEN:
            break;
        case library::LockResult::BUSY:
            return Changed::BUSY;
        case library::LockResult::NO_LOCK_FILE:
            return Changed::NO_LOCK;
    }
    const Changed changed = changeLocked(path, mayCreate, edit, reason);
    library::unlockLibrary(&lock);
    return changed;
}

}  // namespace quizlib
