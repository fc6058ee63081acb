/*
 * Replaces a file in one step: a temporary file is made in the target's directory, filled by the
 * caller's function, and renamed over the target, or removed on failure. Lying beside the target
 * keeps both on one file system, which rename needs. Errors travel as errno values, with 0 for
 * success.
 */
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

// A new empty file beside path: its name, or empty with errno set.
std::string temporaryBeside(const std::string& path) {
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    // mkstemp makes the file private to its owner. umask() tells the mask only by setting a new
    // one, so the old one is put back at once; with 022 the file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, FILE_MODE & ~mask);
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
    // The bytes are forced to disk before writeBeside renames the file; an error in closing counts
    // only when none came earlier.
    int error = writeAll(fd, bytes) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

int writeBeside(const std::string& path, const std::function<int(const std::string&)>& write) {
    const std::string temporary = temporaryBeside(path);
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
