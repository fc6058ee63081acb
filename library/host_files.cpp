/*
 * Reads whole files under a size limit, replaces them through a temporary copy, and tells whether
 * two names lead to one file. Failures come from errno and are turned into text at the point where
 * they are noticed. In a replacement the order is what keeps the file whole: write, sync, close,
 * rename, then sync the folder.
 */
#include "library/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace library {

namespace {

// write may take fewer bytes than asked, so the loop goes on from where it stopped; an interrupted
// call is simply repeated.
bool writeAll(int fd, const char* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(fd, bytes + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, and the caller reads errno for its reason.
        if (wrote == 0) errno = ENOSPC;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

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
        // Neither *bytes nor *reason is touched in this case.
        result = Read::TOO_LARGE;
    } else {
        bytes->resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        int error = EIO;  // the file got shorter while it was read
        while (done < bytes->size()) {
            const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            // 0 means the end came before the size fstat gave; error is then still EIO.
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

Written replaceWholeFile(const std::string& path, const std::string& bytes, std::string* reason) {
    // A link's file is replaced, not the link.
    char target[PATH_MAX];
    // realpath fails for a file that does not exist yet, and the path is then used as given.
    const std::string name = ::realpath(path.c_str(), target) != nullptr ? target : path;
    // Made in the target's own folder, because rename can't cross file systems.
    std::string temporary = name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        *reason = std::strerror(errno);
        return Written::NOT_DONE;
    }
    // mkstemp makes the file for its owner only: the new file takes the old one's
    // permissions, or those of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    // For a new file, a mask of 022 gives 0644.
    const mode_t mode = ::stat(name.c_str(), &old) == 0 ? old.st_mode & 07777 : 0666 & ~mask;
    int error = 0;
    // The data must be on the disk before the rename, or a power cut could leave the name on an
    // incomplete file. The chain stops at the first failure, so errno belongs to that step.
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0)
        error = errno;
    // close can report a late write error; an earlier error keeps precedence.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
    if (error != 0) {
        *reason = std::strerror(error);
        ::unlink(temporary.c_str());
        return Written::NOT_DONE;
    }
    const size_t slash = name.rfind('/');
    // The slash is kept so that "/a" gives "/" and not an empty name; a bare "a" gives ".".
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has happened by now, so a failure here can only be reported as UNCONFIRMED.
    const bool committed = folderFd >= 0 && ::fsync(folderFd) == 0;
    if (folderFd >= 0) ::close(folderFd);
    return committed ? Written::DONE : Written::UNCONFIRMED;
}

// UNCONFIRMED counts as true, since the new file is in place.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason) {
    return replaceWholeFile(path, std::string(bytes.begin(), bytes.end()), reason) !=
           Written::NOT_DONE;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa = {}, sb = {};
    const bool aExists = ::stat(a.c_str(), &sa) == 0, bExists = ::stat(b.c_str(), &sb) == 0;
    if (aExists && bExists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // A name that exists and one that does not can't be the same file.
    if (aExists || bExists) return false;
    std::error_code errorA, errorB;
    const auto resolvedA =
        std::filesystem::weakly_canonical(std::filesystem::absolute(a, errorA), errorA);
    const auto resolvedB =
        std::filesystem::weakly_canonical(std::filesystem::absolute(b, errorB), errorB);
    return !errorA && !errorB && resolvedA == resolvedB;
}

}  // namespace library
