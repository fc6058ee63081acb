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

int failed(const std::string& temporary) {
    const int error = errno;
    std::remove(temporary.c_str());
    return error;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string temporaryBeside(const std::string& path) {
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string_view(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, FILE_MODE & ~mask);
    ::close(fd);
    return name.data();
}

int putInPlace(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return failed(temporary);
    return 0;
}

int writeOutputFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = temporaryBeside(path);
    if (temporary.empty()) return errno;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return failed(temporary);
    const bool whole = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !whole) {
        errno = whole ? errno : error;
        return failed(temporary);
    }
    return putInPlace(temporary, path);
}

}  // namespace results
