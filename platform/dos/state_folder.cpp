// The state folder: the variable or the home's default, each missing folder on the way
// made.
#include "platform/dos/state_folder.h"

#include <errno.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::dos {

namespace {

// Makes every missing folder of the absolute path; true when the whole path is a folder.
bool makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool userStateFolder(char* out, uint32_t outSize, bool make) {
    // The rules take a relative or empty XDG_STATE_HOME as not set.
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (state != nullptr && state[0] == '/') {
        folder = state;
    } else if (home != nullptr && home[0] == '/') {
        folder = std::string(home) + "/.local/state";
    } else {
        return false;
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folder += "/quiz";
    if (folder.size() + 2 > outSize || (make && !makeFolders(folder))) return false;
    std::memcpy(out, folder.c_str(), folder.size());
    out[folder.size()] = '/';
    out[folder.size() + 1] = '\0';
    return true;
}

}  // namespace platform::dos
