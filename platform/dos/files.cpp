// The handle table: handles 0-4 start as the standard devices, a new handle takes the
// lowest free number, and each file handle owns one host descriptor, its own position
// (the host is read and written at it) and a block read ahead.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <string>

#include "platform/bios/printer.h"
#include "platform/dos/console.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/paths.h"
#include "platform/dos/read_ahead.h"

namespace platform::dos {

namespace {

constexpr uint8_t ATTRIBUTE_READ_ONLY = 0x01;

struct Handle {
    bool open = false;
    DeviceKind kind = DeviceKind::FILE;
    int fd = -1;           // the host descriptor of a file
    uint32_t unsent = 0;   // bytes written since the host was last asked to write back
    int64_t position = 0;  // where the program reads or writes next
    dev_t device = 0;      // the host file, to find the other handles on it
    ino_t inode = 0;
};

// A file that grows by this much is written back to the disk while it grows, so that a
// commit of a large file has little left to wait for.
constexpr uint32_t WRITE_BEHIND_BYTES = 8u << 20;
// A copy between files passes through a host block of this size: each step is one
// host read and one write. Larger blocks no longer fit the processor's cache.
constexpr uint32_t COPY_BLOCK_BYTES = 1u << 20;

using HandleTable = std::array<Handle, MAX_HANDLES>;

// Console in, out and error, the auxiliary port and the printer.
constexpr HandleTable standardHandles() {
    HandleTable table{};
    constexpr DeviceKind STANDARD[] = {DeviceKind::CONSOLE, DeviceKind::CONSOLE,
                                       DeviceKind::CONSOLE, DeviceKind::AUX, DeviceKind::PRINTER};
    for (int h = 0; h < 5; ++h) table[h] = {.open = true, .kind = STANDARD[h]};
    return table;
}

struct Files {
    HandleTable handles = standardHandles();
    ReadBlock blocks[MAX_HANDLES];  // each file handle's block read ahead
    uint32_t temporaries = 0;       // names tried by createTemporary
    FileError lastError = FileError::NONE;
};

Files files;

Handle* handleAt(int handle) {
    if (handle < 0 || handle >= MAX_HANDLES || !files.handles[handle].open) return nullptr;
    return &files.handles[handle];
}

Handle* fileAt(int handle) {
    Handle* entry = handleAt(handle);
    return entry != nullptr && entry->kind == DeviceKind::FILE ? entry : nullptr;
}

int freeHandle() {
    for (int h = 0; h < MAX_HANDLES; ++h) {
        if (!files.handles[h].open) return h;
    }
    return -1;
}

// The DOS error a failed host call's errno stands for.
FileError errorOf(int error) {
    switch (error) {
        case ENOENT:
            return FileError::NOT_FOUND;
        case ENOTDIR:
        case ENAMETOOLONG:
            return FileError::PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return FileError::TOO_MANY_OPEN;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST:
            return FileError::ACCESS_DENIED;
        case EIO:
            return FileError::READ_FAULT;
        default:
            return FileError::GENERAL_FAILURE;
    }
}

int failedWith(FileError error) {
    files.lastError = error;
    return -1;
}

int take(DeviceKind kind, int fd) {
    int h = freeHandle();
    if (h < 0) {
        if (fd >= 0) ::close(fd);
        return failedWith(FileError::TOO_MANY_OPEN);
    }
    struct stat info {};
    if (fd >= 0) fstat(fd, &info);
    files.handles[h] = {
        .open = true, .kind = kind, .fd = fd, .device = info.st_dev, .inode = info.st_ino};
    dropBlock(files.blocks[h]);
    return h;
}

// After a write or a cut: what any handle on the file read ahead may be old.
void dropBlocksOf(const Handle& changed) {
    for (int h = 0; h < MAX_HANDLES; ++h) {
        const Handle& entry = files.handles[h];
        if (entry.open && entry.fd >= 0 && entry.device == changed.device &&
            entry.inode == changed.inode)
            dropBlock(files.blocks[h]);
    }
}

// Opens the host file with flags; a folder is refused as DOS refuses it.
int openHost(const char* path, int flags, mode_t mode) {
    char host[PATH_MAX];
    if (!hostPath(path, host, sizeof host)) return failedWith(FileError::PATH_NOT_FOUND);
    int fd = (flags & O_CREAT) != 0 ? hostCreate(host, flags | O_CLOEXEC, mode)
                                    : ::open(host, flags | O_CLOEXEC, mode);
    if (fd < 0) return failedWith(errorOf(errno));
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failedWith(FileError::ACCESS_DENIED);
    }
    return fd;
}

int32_t writeDevice(DeviceKind kind, const void* buffer, uint32_t count) {
    const char* bytes = static_cast<const char*>(buffer);
    if (kind == DeviceKind::CONSOLE) writeConsole(bytes, count);
    if (kind == DeviceKind::PRINTER) {
        for (uint32_t i = 0; i < count; ++i)
            platform::bios::printByte(0, static_cast<uint8_t>(bytes[i]));
    }
    return static_cast<int32_t>(count);
}

// Moves the position past bytes written there and has the host put them on the disk
// while the file grows.
void writtenBehind(Handle& entry, uint32_t bytes) {
    entry.position += bytes;
    entry.unsent += bytes;
    if (entry.unsent < WRITE_BEHIND_BYTES) return;
    sync_file_range(entry.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    entry.unsent = 0;
}

int32_t writeFile(Handle& entry, const void* buffer, uint32_t count) {
    dropBlocksOf(entry);
    ssize_t written = hostWrite(entry.fd, buffer, count, entry.position);
    if (written < 0) return -1;
    writtenBehind(entry, static_cast<uint32_t>(written));
    return static_cast<int32_t>(written);
}

// A POSIX record lock over the whole file, waiting for others to let go: an
// open-file-description lock, or a process's lock where the kernel has none. NFS (with
// its lock service) and SMB (without nobrl) carry these between machines; flock they
// may not. type is F_WRLCK or F_UNLCK; 0 or -1.
int recordLock(int fd, short type, bool wait = true) {
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    int result;
    do {
        result = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
        if (result != 0 && errno == EINVAL) result = fcntl(fd, wait ? F_SETLKW : F_SETLK, &range);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Gives a new file the permissions, owner and group of the file it stands in for, as
// far as the host lets this user.
void takePermissions(int fd, const std::string& of) {
    struct stat info;
    if (stat(of.c_str(), &info) != 0) return;
    if (fchown(fd, info.st_uid, info.st_gid) != 0 && fchown(fd, -1, info.st_gid) != 0) {
        // Another owner's file: the copy stays this user's.
    }
    if (fchmod(fd, info.st_mode & 07777) != 0) {
        // A folder without permissions (a FAT stick): the host's own apply.
    }
}

}  // namespace

int open(const char* path, OpenMode mode) {
    DeviceKind kind = deviceNamed(path);
    if (kind != DeviceKind::FILE) return take(kind, -1);
    static constexpr int FLAGS[] = {O_RDONLY, O_WRONLY, O_RDWR};
    if (mode > OPEN_READ_WRITE) return -1;
    int fd = openHost(path, FLAGS[mode], 0);
    return fd < 0 ? -1 : take(DeviceKind::FILE, fd);
}

int create(const char* path, uint8_t attributes) {
    DeviceKind kind = deviceNamed(path);
    if (kind != DeviceKind::FILE) return take(kind, -1);
    mode_t mode = (attributes & ATTRIBUTE_READ_ONLY) ? 0444 : 0666;
    int fd = openHost(path, O_RDWR | O_CREAT | O_EXCL, mode);
    return fd < 0 ? -1 : take(DeviceKind::FILE, fd);
}

int32_t read(int handle, void* buffer, uint32_t count) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    switch (entry->kind) {
        case DeviceKind::FILE: {
            const int32_t got =
                readAhead(entry->fd, &entry->position, files.blocks[handle], buffer, count);
            return got >= 0 ? got : failedWith(errorOf(errno));
        }
        case DeviceKind::CONSOLE:
            return readConsoleBytes(static_cast<char*>(buffer), count);
        default:
            return 0;
    }
}

int32_t write(int handle, const void* buffer, uint32_t count) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    if (entry->kind != DeviceKind::FILE) return writeDevice(entry->kind, buffer, count);
    return writeFile(*entry, buffer, count);
}

int32_t copyRange(int source, uint32_t from, int target, uint32_t count) {
    const Handle* in = fileAt(source);
    Handle* out = fileAt(target);
    if (in == nullptr || out == nullptr) return -1;
    const std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[COPY_BLOCK_BYTES]);
    if (block == nullptr) return -1;
    uint32_t done = 0;
    while (done < count) {
        const uint32_t chunk = std::min(count - done, COPY_BLOCK_BYTES);
        const ssize_t got = ::pread(in->fd, block.get(), chunk, off_t{from} + done);
        const int32_t written = got > 0 ? writeFile(*out, block.get(), uint32_t(got)) : -1;
        if (got == 0 || written < 0) return got == 0 || done > 0 ? int32_t(done) : -1;
        done += uint32_t(written);
        if (written < got) break;
    }
    return int32_t(done);
}

int32_t seek(int handle, int32_t offset, SeekOrigin origin) {
    Handle* entry = fileAt(handle);
    if (entry == nullptr) return handleAt(handle) != nullptr ? 0 : -1;
    if (origin > SEEK_FROM_END) return -1;
    int64_t base = origin == SEEK_FROM_START ? 0 : entry->position;
    struct stat info;
    if (origin == SEEK_FROM_END) {
        if (fstat(entry->fd, &info) != 0) return -1;
        base = info.st_size;
    }
    const int64_t position = base + offset;
    if (position < 0 || position > INT32_MAX) return -1;
    // A move from a given place starts a new read, which reads the host afresh (another
    // program may have changed the file); a move by an offset stays in the same read.
    if (origin != SEEK_FROM_CURRENT && position != entry->position) dropBlock(files.blocks[handle]);
    entry->position = position;
    return static_cast<int32_t>(position);
}

int32_t length(int handle) {
    Handle* entry = fileAt(handle);
    struct stat info;
    if (entry == nullptr || fstat(entry->fd, &info) != 0 || info.st_size > INT32_MAX) return -1;
    return static_cast<int32_t>(info.st_size);
}

int truncate(int handle, uint32_t size) {
    Handle* entry = fileAt(handle);
    if (entry == nullptr) return -1;
    dropBlocksOf(*entry);
    return hostTruncate(entry->fd, size) == 0 ? 0 : -1;
}

int commit(int handle) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    return entry->fd < 0 || hostCommit(entry->fd) == 0 ? 0 : -1;
}

int createTemporary(const char* beside, char* path, uint32_t pathSize) {
    std::string real;
    if (deviceNamed(beside) != DeviceKind::FILE || !realHostPath(beside, &real)) return -1;
    const std::string folder = hostFolderOf(real);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const uint32_t tag = (static_cast<uint32_t>(getpid()) * 2654435761u) ^
                             (static_cast<uint32_t>(time(nullptr)) << 8) ^ ++files.temporaries;
        char name[16];
        std::snprintf(name, sizeof name, "QZ%06X.TMP", tag & 0xFFFFFF);
        const std::string candidate = folder + "/" + name;
        if (candidate.size() + 1 > pathSize) return -1;
        const int fd = hostCreate(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        takePermissions(fd, real);
        const int handle = take(DeviceKind::FILE, fd);
        if (handle < 0) ::unlink(candidate.c_str());
        std::memcpy(path, candidate.c_str(), candidate.size() + 1);
        return handle;
    }
    return -1;
}

bool isDevice(int handle) {
    Handle* entry = handleAt(handle);
    return entry != nullptr && entry->kind != DeviceKind::FILE;
}

DeviceKind deviceKind(int handle) {
    Handle* entry = handleAt(handle);
    return entry != nullptr ? entry->kind : DeviceKind::FILE;
}

int close(int handle) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    const bool handed = entry->kind != DeviceKind::PRINTER || platform::bios::endPrintJob(0);
    int result = entry->fd >= 0 ? hostClose(entry->fd) : 0;
    *entry = Handle{};
    return result == 0 && handed ? 0 : -1;
}

int lock(int handle) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    dropBlock(files.blocks[handle]);  // what the file held before the lock may have changed
    return entry->fd < 0 || recordLock(entry->fd, F_WRLCK) == 0 ? 0 : -1;
}

int unlock(int handle) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return -1;
    return entry->fd < 0 || recordLock(entry->fd, F_UNLCK) == 0 ? 0 : -1;
}

FileError lastError() {
    return files.lastError;
}

bool lastErrorIsMissing() {
    return files.lastError == FileError::NOT_FOUND || files.lastError == FileError::PATH_NOT_FOUND;
}

LockTry tryLock(int handle) {
    Handle* entry = handleAt(handle);
    if (entry == nullptr) return LockTry::FAILED;
    dropBlock(files.blocks[handle]);
    if (entry->fd < 0 || recordLock(entry->fd, F_WRLCK, false) == 0) return LockTry::LOCKED;
    return errno == EAGAIN || errno == EACCES ? LockTry::BUSY : LockTry::FAILED;
}

LockTry lockWithin(int handle, uint32_t ms) {
    constexpr long LOOK_NS = 20'000'000;  // between looks at a lock another program holds
    timespec begun{};
    clock_gettime(CLOCK_MONOTONIC, &begun);
    for (;;) {
        const LockTry got = tryLock(handle);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int64_t spentMs =
            (now.tv_sec - begun.tv_sec) * 1000 + (now.tv_nsec - begun.tv_nsec) / 1000000;
        if (got != LockTry::BUSY || spentMs >= ms) return got;
        const timespec look = {0, LOOK_NS};
        nanosleep(&look, nullptr);
    }
}

bool namesFile(const char* path, int handle) {
    const Handle* entry = fileAt(handle);
    char host[PATH_MAX];
    struct stat info;
    return entry != nullptr && hostPath(path, host, sizeof host) && stat(host, &info) == 0 &&
           info.st_dev == entry->device && info.st_ino == entry->inode;
}

void resetFiles() {
    for (int h = 0; h < MAX_HANDLES; ++h) {
        if (files.handles[h].open) close(h);
    }
    files.handles = standardHandles();
    // A write past the file size limit fails as on a full disk instead of ending the
    // program.
    signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform::dos
