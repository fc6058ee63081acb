#include "results/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace results {

namespace {

constexpr mode_t FILE_MODE = 0666;  // less the umask, as a created file gets

struct Looks {
    mode_t mode = 0;
    uid_t owner = uid_t(-1);  // -1: the user's own
    gid_t group = gid_t(-1);
};

// An existing file the user may not write is refused (EACCES), as cp refuses it, and
// the new file takes an existing file's mode and, where the user may give it, its
// owner. A symbolic link is replaced, not followed.
int looksFor(const std::string& path, Looks* looks) {
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(st.st_mode)) return 0;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    *looks = {st.st_mode & 0777, st.st_uid, st.st_gid};
    return 0;
}

void giveOwner(int fd, const Looks& looks) {
    if (looks.owner == uid_t(-1) || ::fchown(fd, looks.owner, looks.group) == 0) return;
    // Not the user's to give: the file stays the user's, as a new one would be.
}

// A new empty file beside path that looks so: its name, or empty with errno set.
std::string temporaryBeside(const std::string& path, const Looks& looks) {
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    giveOwner(fd, looks);
    ::fchmod(fd, looks.mode);
    ::close(fd);
    return name.data();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the rest goes round again, as does a call
        // interrupted by a signal.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int writeBytes(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return errno;
    // A pipe or a terminal has no disk to commit to (EINVAL).
    int error = writeAll(fd, bytes) && (::fsync(fd) == 0 || errno == EINVAL) ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

int writeBeside(const std::string& path, const std::function<int(const std::string&)>& write) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A device or a pipe (/dev/stdout, a FIFO) is written into as it is, never replaced.
    struct stat target = {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode))
        return write(path);
    Looks looks{static_cast<mode_t>(FILE_MODE & ~mask)};
    if (const int refused = looksFor(path, &looks); refused != 0) return refused;
    const std::string temporary = temporaryBeside(path, looks);
    if (temporary.empty()) return errno;
    int error = write(temporary);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) std::remove(temporary.c_str());
    return error;
}

int writeOutputFile(const std::string& path, std::string_view bytes) {
    return writeBeside(path,
                       [&](const std::string& temporary) { return writeBytes(temporary, bytes); });
}

}  // namespace results
