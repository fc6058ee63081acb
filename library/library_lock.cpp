// The library lock: a record lock over the whole lock file, tried again until the wait
// is over.
#include "library/library_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace library {

namespace {

// The library's path with its folder made canonical: the file's own when it exists
// (links followed), else its folder's and the name as given.
bool canonicalLibrary(const char* libraryPath, char (&out)[PATH_MAX]) {
    if (realpath(libraryPath, out) != nullptr) return true;
    const char* slash = std::strrchr(libraryPath, '/');
    const char* name = slash == nullptr ? libraryPath : slash + 1;
    char folder[PATH_MAX];
    if (slash == nullptr) {
        std::strcpy(folder, ".");
    } else {
        const size_t length = slash == libraryPath ? 1 : size_t(slash - libraryPath);
        if (length >= sizeof folder) return false;
        std::memcpy(folder, libraryPath, length);
        folder[length] = '\0';
    }
    char canonical[PATH_MAX];
    const char* base = realpath(folder, canonical) != nullptr ? canonical : folder;
    const char* between = base[std::strlen(base) - 1] == '/' ? "" : "/";
    const int written = std::snprintf(out, sizeof out, "%s%s%s", base, between, name);
    return written > 0 && size_t(written) < sizeof out;
}

// Opens the lock file, making it when there is none, with the library's permissions.
int openLockFile(const char* lockPath, const char* libraryPath) {
    for (;;) {
        const int fd = open(lockPath, O_RDWR | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int made = open(lockPath, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made < 0 && errno == EEXIST) continue;  // another program made it meanwhile
        // Where the folder keeps no permissions (a FAT stick) the host's own apply.
        struct stat library;
        if (made >= 0 && stat(libraryPath, &library) == 0) {
            [[maybe_unused]] const int kept = fchmod(made, library.st_mode & 0666);
        }
        return made;
    }
}

// One try: 0 when taken, EAGAIN when another program holds it, another errno when the
// file cannot be locked at all.
int tryLock(int fd) {
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int result;
    do {
        result = fcntl(fd, F_OFD_SETLK, &whole);
        if (result != 0 && errno == EINVAL) result = fcntl(fd, F_SETLK, &whole);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return 0;
    return errno == EACCES ? EAGAIN : errno;
}

int64_t nowMs() {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void sleepMs(int ms) {
    struct timespec pause = {ms / 1000, long(ms % 1000) * 1000000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

}  // namespace

bool lockFilePath(const char* libraryPath, char* out, size_t outSize) {
    char library[PATH_MAX];
    if (!canonicalLibrary(libraryPath, library)) return false;
    const int written = std::snprintf(out, outSize, "%s%s", library, LOCK_FILE_SUFFIX);
    return written > 0 && size_t(written) < outSize;
}

LockResult lockLibrary(const char* libraryPath, int waitMs, LibraryLock* lock) {
    char lockPath[PATH_MAX];
    if (!lockFilePath(libraryPath, lockPath, sizeof lockPath)) return LockResult::NO_LOCK_FILE;
    const int fd = openLockFile(lockPath, libraryPath);
    if (fd < 0) return LockResult::NO_LOCK_FILE;
    const int64_t until = nowMs() + waitMs;
    for (;;) {
        const int tried = tryLock(fd);
        if (tried == 0) {
            lock->fd = fd;
            return LockResult::TAKEN;
        }
        const int64_t left = until - nowMs();
        if (tried != EAGAIN || left <= 0) {
            close(fd);
            return tried == EAGAIN ? LockResult::BUSY : LockResult::NO_LOCK_FILE;
        }
        sleepMs(left < LOCK_RETRY_MS ? int(left) : LOCK_RETRY_MS);
    }
}

void unlockLibrary(LibraryLock* lock) {
    if (lock->fd < 0) return;
    close(lock->fd);  // an open-file lock goes with it; a process lock goes with any close
    lock->fd = -1;
}

}  // namespace library
