#pragma once
// The lock every program takes for the whole of a change of a task library, so that
// two programs never change one library at once: an exclusive POSIX record lock
// (fcntl; an open-file-description lock where the kernel has them), which NFS and SMB
// carry between machines, on the lock file beside the library. The library itself
// cannot carry it: a change renames a new copy over it. Host code: it takes host paths,
// and needs nothing of the emulated PC.
//
// The lock file is the library's name with LOCK_FILE_SUFFIX, in the library's own
// folder (a link to the library followed to its file, so every name of one library
// finds one lock file). It stays there after the change: removing it would let a
// program waiting on the removed file and one that makes a new file both go on.
#include <cstddef>
#include <cstdint>

namespace library {

constexpr const char* LOCK_FILE_SUFFIX = ".lock";
// How long a change waits for another program's change to end before it gives up.
constexpr int LOCK_WAIT_MS = 10000;
// How often a waiting change tries the lock again.
constexpr int LOCK_RETRY_MS = 20;

enum class LockResult : uint8_t {
    TAKEN,         // the lock is held until unlockLibrary
    BUSY,          // another program held it for the whole wait
    NO_LOCK_FILE,  // the lock file cannot be opened or made (a folder that cannot be
                   // written: no change could be made there either)
};

struct LibraryLock {
    int fd = -1;  // the open lock file while the lock is held
};

// Writes the lock file's host path for the library at libraryPath (a host path; the
// library need not exist yet) to out; false when it does not fit in outSize bytes.
bool lockFilePath(const char* libraryPath, char* out, size_t outSize);
// Takes the lock of the library at libraryPath, trying every LOCK_RETRY_MS for up to
// waitMs milliseconds (0: one try). A new lock file gets the library's permissions
// when the library exists, so every user who may change the library may lock it.
LockResult lockLibrary(const char* libraryPath, int waitMs, LibraryLock* lock);
// Lets the lock go and closes the lock file; a lock not held is left alone.
void unlockLibrary(LibraryLock* lock);

}  // namespace library
