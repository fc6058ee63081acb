// The three operations: each takes the library's lock, opens the library as it is now,
// checks it and its task number, and hands the change to the one safe write of
// library_edit; the lock goes once the new library is in place.
#include "library/library_file.h"

#include <limits.h>

#include "library/library_edit.h"
#include "library/library_lock.h"
#include "library/messages.h"
#include "platform/dos/files.h"

namespace library {

namespace {

// A file of the name that cannot be opened for writing.
bool existsUnwritable(const char* libraryName) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    platform::dos::close(handle);
    return true;
}

// Takes the named library's lock; false after the message (noFileMessage where no
// lock file can be made, as no copy could be made there either).
bool lockFor(const char* libraryName, Message noFileMessage, LibraryLock* lock) {
    char host[PATH_MAX];
    const LockResult result = platform::dos::hostPath(libraryName, host, sizeof host)
                                  ? lockLibrary(host, LOCK_WAIT_MS, lock)
                                  : LockResult::NO_LOCK_FILE;
    if (result == LockResult::TAKEN) return true;
    showMessage(result == LockResult::BUSY ? Message::LIBRARY_BUSY : noFileMessage);
    return false;
}

// Whether task k of the library being edited is the one loaded (no digest: any task).
bool stillLoaded(const LibraryEdit& edit, int k, const RecordDigest* loaded) {
    RecordDigest now;
    if (k < 0 || k >= edit.old.taskCount) {
        showMessage(loaded != nullptr ? Message::CHANGED_ELSEWHERE : Message::NO_SUCH_TASK);
        return false;
    }
    if (loaded == nullptr) return true;
    if (digestTask(edit.handle, edit.old, k, &now) == 0 && sameRecord(now, *loaded)) return true;
    showMessage(Message::CHANGED_ELSEWHERE);
    return false;
}

// The digest of task k of the named library as it now is; unchanged when it cannot be
// read (the next change then finds it changed, and says so).
void digestStored(const char* libraryName, int k, RecordDigest* digest) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ);
    if (handle < 0) return;
    TaskDirectory directory;
    RecordDigest stored;
    if (checkLibrary(handle, &directory) == 0 && digestTask(handle, directory, k, &stored) == 0)
        *digest = stored;
    platform::dos::close(handle);
}

// Task k of the named existing library changed as change says (change.at is k), under
// the lock.
int changeTask(const char* libraryName, const TaskChange& change, RecordDigest* loaded) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ_WRITE);
    if (handle < 0) return LIBRARY_NOT_OPENED;
    LibraryEdit edit;
    int result =
        beginEdit(libraryName, handle, false, &edit) == 0 ? LIBRARY_CHANGED : LIBRARY_UNCHANGED;
    if (result == LIBRARY_CHANGED && !stillLoaded(edit, change.at, loaded))
        result = LIBRARY_UNCHANGED;
    if (result == LIBRARY_CHANGED) result = writeChange(edit, change);
    endEdit(&edit);
    if (result >= 0 && change.added != nullptr && loaded != nullptr)
        digestStored(libraryName, change.at, loaded);
    return result;
}

int lockedChange(const char* libraryName, const TaskChange& change, RecordDigest* loaded) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ_WRITE);
    if (handle < 0) return LIBRARY_NOT_OPENED;  // and no lock file for a library gone
    platform::dos::close(handle);
    LibraryLock lock;
    if (!lockFor(libraryName, Message::NO_COPY, &lock)) return LIBRARY_UNCHANGED;
    const int result = changeTask(libraryName, change, loaded);
    unlockLibrary(&lock);
    return result;
}

int appendLocked(const char* libraryName, const Task& task) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ_WRITE);
    if (handle < 0 && existsUnwritable(libraryName)) {
        showMessage(Message::CANNOT_CREATE);
        return LIBRARY_UNCHANGED;
    }
    LibraryEdit edit;
    int result =
        beginEdit(libraryName, handle, true, &edit) == 0 ? LIBRARY_CHANGED : LIBRARY_UNCHANGED;
    if (result == LIBRARY_CHANGED && edit.old.taskCount == MAX_TASKS) {
        showMessage(Message::LIBRARY_FULL);
        result = LIBRARY_UNCHANGED;
    }
    if (result == LIBRARY_CHANGED)
        result = writeChange(edit, TaskChange{edit.old.taskCount, false, &task});
    endEdit(&edit);
    return result;
}

}  // namespace

int appendTask(const char* libraryName, const Task& task) {
    LibraryLock lock;
    if (!lockFor(libraryName,
                 existsUnwritable(libraryName) ? Message::NO_COPY : Message::CANNOT_CREATE, &lock))
        return LIBRARY_UNCHANGED;
    const int result = appendLocked(libraryName, task);
    unlockLibrary(&lock);
    return result;
}

int removeTask(const char* libraryName, int k, const RecordDigest* loaded) {
    RecordDigest kept;
    if (loaded != nullptr) kept = *loaded;
    return lockedChange(libraryName, TaskChange{k, true, nullptr},
                        loaded != nullptr ? &kept : nullptr);
}

int replaceTask(const char* libraryName, int k, const Task& task, RecordDigest* loaded) {
    return lockedChange(libraryName, TaskChange{k, true, &task}, loaded);
}

}  // namespace library
