// One counter for every call that changes a file, and one for writes alone (the full
// disk of QUIZ_FAIL_WRITE counts writes).
#include "platform/dos/host_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform::dos {

namespace {

struct Faults {
    uint32_t calls = 0;
    // This and the other thresholds hold absolute counter values, not distances from now.
    uint32_t failAt = 0;  // 0: no call fails
    FaultKind kind = FaultKind::ONCE;
    uint32_t killAt = 0;  // 0: never
    uint32_t writes = 0;
    uint32_t writesFailFrom = 0;  // 0: no write fails
    uint32_t oneWriteFails = 0;   // 0: none
};

Faults faults;

enum class Verdict : uint8_t { RUN, FAIL, HALF };

// Counts the call, kills the process when asked, and says whether it runs.
Verdict nextCall() {
    // Counted before the comparisons, so the first call is number 1 and 0 is free to mean off.
    ++faults.calls;
    if (faults.killAt != 0 && faults.calls == faults.killAt) raise(SIGKILL);
    if (faults.failAt == 0 || faults.calls < faults.failAt) return Verdict::RUN;
    // With failAt 11, call 10 runs, call 11 fails or is halved, and call 12 runs again unless the
    // kind is FOR_GOOD.
    if (faults.calls == faults.failAt)
        return faults.kind == FaultKind::HALF ? Verdict::HALF : Verdict::FAIL;
    return faults.kind == FaultKind::FOR_GOOD ? Verdict::FAIL : Verdict::RUN;
}

// EIO is neither the EEXIST on which createTemporary tries another name nor the EINVAL that
// commitFolder counts as done, so both report the fault as a failure.
int failed() {
    errno = EIO;
    return -1;
}

// A rename that keeps a file that exists under the new name.
int renameKeeping(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // Only a host that lacks the no-replace flag goes on to the check by hand; other errors, an
    // existing target among them, are final.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    struct stat info;
    // lstat also finds a link whose file is gone, so such a name counts as taken.
    if (lstat(to, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

}  // namespace

void failCall(uint32_t callNumber, FaultKind kind) {
    // Turns a distance into a counter value: after 10 calls, 1 gives 11, which the next call
    // reaches.
    faults.failAt = callNumber == 0 ? 0 : faults.calls + callNumber;
    faults.kind = kind;
}

void killAtCall(uint32_t callNumber) {
    faults.killAt = callNumber == 0 ? 0 : faults.calls + callNumber;
}

uint32_t callCount() {
    return faults.calls;
}

void failWritesFrom(uint32_t writeNumber) {
    faults.writesFailFrom = writeNumber == 0 ? 0 : faults.writes + writeNumber;
}

void failOneWrite(uint32_t writeNumber) {
    faults.oneWriteFails = writeNumber == 0 ? 0 : faults.writes + writeNumber;
}

uint32_t writeCount() {
    return faults.writes;
}

int hostCreate(const char* path, int flags, mode_t mode) {
    // There is no half of a create: HALF fails like FAIL, with the host untouched. hostRemove does
    // the same.
    return nextCall() == Verdict::RUN ? ::open(path, flags, mode) : failed();
}

ssize_t hostWrite(int fd, const void* bytes, size_t count, off_t offset) {
    const Verdict verdict = nextCall();
    // Each write moves both counters, even one that then fails. The full-disk faults are tested
    // before the verdict, so they win and return 0 rather than -1.
    ++faults.writes;
    if (faults.writesFailFrom != 0 && faults.writes >= faults.writesFailFrom) return 0;
    if (faults.oneWriteFails != 0 && faults.writes == faults.oneWriteFails) return 0;
    if (verdict == Verdict::FAIL) return failed();
    if (verdict == Verdict::HALF) {
        // A write of 100 bytes puts down 50 and reports failure; a single byte has no half, so
        // nothing is written.
        if (count / 2 > 0 && ::pwrite(fd, bytes, count / 2, offset) < 0) return -1;
        return failed();
    }
    return ::pwrite(fd, bytes, count, offset);
}

int hostCommit(int fd) {
    const Verdict verdict = nextCall();
    if (verdict == Verdict::FAIL) return failed();
    const int result = ::fsync(fd);
    return verdict == Verdict::HALF ? failed() : result;
}

int hostTruncate(int fd, off_t size) {
    const Verdict verdict = nextCall();
    if (verdict == Verdict::FAIL) return failed();
    if (verdict == Verdict::HALF) {
        struct stat info;
        // The call fails half done whatever the cut itself gave.
        if (fstat(fd, &info) == 0 && info.st_size > size) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, (info.st_size + size) / 2);
        }
        return failed();
    }
    return ::ftruncate(fd, size);
}

int hostRename(const char* from, const char* to, bool replace) {
    const Verdict verdict = nextCall();
    if (verdict == Verdict::FAIL) return failed();
    const int result = replace ? ::rename(from, to) : renameKeeping(from, to);
    // The rename has taken place but is reported as failed, the case that rename in file_names.cpp
    // detects by comparing device and inode.
    return verdict == Verdict::HALF ? failed() : result;
}

int hostRemove(const char* path) {
    return nextCall() == Verdict::RUN ? ::unlink(path) : failed();
}

int hostClose(int fd) {
    // The verdict only changes what is reported; skipping the close on a fault would leak the
    // descriptor.
    const Verdict verdict = nextCall();
    // The descriptor is given back whatever happens, as close() does on Linux.
    const int result = ::close(fd);
    return verdict == Verdict::RUN ? result : failed();
}

}  // namespace platform::dos
