/*
 * Reads a host file whole, up to a size limit, and replaces a file in such a way that its path
 * leads to either the old content or the complete new one. Both work on POSIX descriptors and pass
 * the system's error text back through reason. The new content goes through writeAll into a
 * temporary file, which takes over the path only once it is written, synced and closed.
 */
#include "imaging/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace imaging {

namespace {

// One write may take only part of the bytes, so the loop continues from done. A write of 0 sets no
// errno, so one is supplied for the caller's message.
bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote == 0) errno = ENOSPC;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

// A file of exactly maxBytes is accepted. TOO_LARGE leaves both bytes and reason untouched,
// whereas a read that fails midway leaves bytes already resized.
Read readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                   std::string* reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::strerror(errno);
        return Read::FAILED;
    }
    struct stat status {};
    Read result = Read::OK;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *reason = std::strerror(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
        result = Read::FAILED;
    } else if (static_cast<uint64_t>(status.st_size) > maxBytes) {
        result = Read::TOO_LARGE;
    } else {
        bytes->resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        int error = EIO;  // the file got shorter while it was read
        while (done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        if (done != bytes->size()) {
            *reason = std::strerror(error);
            result = Read::FAILED;
        }
    }
    ::close(fd);
    return result;
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason) {
    // Placed beside the target because rename cannot cross file systems. mkstemp overwrites the
    // X's in this string.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        *reason = std::strerror(errno);
        return false;
    }
    // mkstemp makes the file for its owner only; a picture is as readable as any file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = 0;
    // The first failure skips the later steps and its errno is kept. With a mask of 022 the mode
    // becomes 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return true;
    *reason = std::strerror(error);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace imaging
