// Renaming, deleting and committing folders: the calls that work on names, each
// through the counted host calls.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/files.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/paths.h"

namespace platform::dos {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

int rename(const char* from, const char* to, bool replace) {
    std::string source;
    std::string target;
    struct stat moving;
    if (!realHostPath(from, &source) || !realHostPath(to, &target) ||
        lstat(source.c_str(), &moving) != 0)
        return -1;
    if (hostRename(source.c_str(), target.c_str(), replace) == 0) return 0;
    // A host that reports a failure after renaming (a network folder) has still renamed.
    struct stat now;
    return lstat(target.c_str(), &now) == 0 && sameFile(now, moving) &&
                   lstat(source.c_str(), &now) != 0
               ? 0
               : -1;
}

int commitFolder(const char* path) {
    std::string host;
    if (!realHostPath(path, &host)) return -1;
    const int fd = ::open(hostFolderOf(host).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int result = hostCommit(fd);
    if (result != 0 && errno == EINVAL) result = 0;  // the host does not commit folders
    ::close(fd);
    return result == 0 ? 0 : -1;
}

int remove(const char* path) {
    char host[PATH_MAX];
    return hostPath(path, host, sizeof host) && hostRemove(host) == 0 ? 0 : -1;
}

}  // namespace platform::dos
