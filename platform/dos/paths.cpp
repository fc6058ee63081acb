// DOS paths on host folders: a drive letter picks QUIZ_DRIVE_x (else the current folder),
// backslash and slash both separate, and each name that does not exist as written is
// matched case-insensitively against the folder's entries. Names in CP866 (not valid
// UTF-8) are converted to the host's UTF-8.
#include "platform/dos/paths.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"

namespace platform::dos {

namespace {

struct DeviceName {
    const char* name;
    DeviceKind kind;
};

constexpr DeviceName DEVICES[] = {
    {"CON", DeviceKind::CONSOLE},  {"NUL", DeviceKind::NUL},      {"PRN", DeviceKind::PRINTER},
    {"LPT1", DeviceKind::PRINTER}, {"LPT2", DeviceKind::PRINTER}, {"LPT3", DeviceKind::PRINTER},
    {"AUX", DeviceKind::AUX},
};

// Compares byte by byte; the casts matter because tolower is undefined for negative char values.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// lstat does not follow links, so a link whose target is gone still counts as an existing name.
bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool validUtf8(const std::string& text) {
    std::vector<uint32_t> codePoints;
    return platform::charset::decodeUtf8(text, &codePoints);
}

// The entry of folder whose name matches name ignoring case, or name itself.
std::string matchEntry(const std::string& folder, const std::string& name) {
    // folder must be empty or end in '/', as the name is appended directly.
    std::string path = folder + name;
    if (name == "." || name == ".." || exists(path)) return name;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return name;
    std::string found = name;
    while (dirent* entry = readdir(dir)) {
        // The first match in readdir's order wins, and that order is unsorted: with both "Data"
        // and "DATA" present, "data" may give either.
        if (sameIgnoringCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

// The host folder a path starts from, and where the names of the path begin.
std::string root(const std::string& path, size_t* namesAt) {
    *namesAt = 0;
    bool drive =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (!drive) {
        if (!path.empty() && path[0] == '/') {
            *namesAt = 1;
            return "/";
        }
        return "";
    }
    *namesAt = 2;
    while (*namesAt < path.size() && path[*namesAt] == '/') ++*namesAt;
    // Slashes after the colon are already skipped, so "C:a" and "C:/a" start from the same folder;
    // without a mapping both are relative to the current folder.
    std::string variable = "QUIZ_DRIVE_";
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    const char* mapped = std::getenv(variable.c_str());
    if (mapped == nullptr || mapped[0] == '\0') return "";
    std::string folder = mapped;
    return folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

DeviceKind deviceNamed(const char* path) {
    // The whole path must be the device name, so "CON:" matches but "C:\CON" and "NUL.TXT" are
    // files.
    std::string name = path;
    if (!name.empty() && name.back() == ':') name.pop_back();
    for (const DeviceName& device : DEVICES) {
        if (sameIgnoringCase(name, device.name)) return device.kind;
    }
    return DeviceKind::FILE;
}

static_assert(PATH_LIMIT + 1 == PATH_MAX, "a DOS path is as long as a host path can be");

bool hostPath(const char* dosPath, char* out, uint32_t outSize) {
    std::string path = dosPath;
    if (path.size() > PATH_LIMIT) {
        if (outSize > 0) out[0] = '\0';
        return false;
    }
    for (char& c : path) c = c == '\\' ? '/' : c;
    // Done before the lookup, since entries are compared as UTF-8. One invalid sequence makes the
    // whole path count as CP866.
    if (!validUtf8(path)) path = platform::charset::toUtf8(path.data(), path.size());
    size_t at = 0;
    std::string result = root(path, &at);
    while (at < path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(at, end - at);
        // The lookup uses the folders already matched, so each name is sought where the previous
        // ones really led. With QUIZ_DRIVE_C=/srv and entries "data" and "BASE.DAT",
        // "C:\Data\\base.dat" grows from "/srv/" to "/srv/data/" to "/srv/data/BASE.DAT"; the
        // empty name between the doubled separators is skipped.
        if (!name.empty()) result += matchEntry(result, name) + (end < path.size() ? "/" : "");
        at = end + 1;
    }
    // Checked again because the drive's folder and the conversion to UTF-8 can lengthen the path.
    // An empty result comes from an empty path or a bare unmapped drive such as "C:".
    if (result.empty() || result.size() + 1 > outSize) {
        if (outSize > 0) out[0] = '\0';
        return false;
    }
    std::memcpy(out, result.c_str(), result.size() + 1);
    return true;
}

bool realHostPath(const char* dosPath, std::string* out) {
    // realpath fails when the file does not exist yet, so a name about to be created comes back as
    // mapped, possibly relative.
    char host[PATH_MAX];
    if (!hostPath(dosPath, host, sizeof host)) return false;
    char real[PATH_MAX];
    *out = realpath(host, real) != nullptr ? real : host;
    return true;
}

bool sameFile(const char* a, const char* b) {
    char hostA[PATH_MAX];
    char hostB[PATH_MAX];
    struct stat fileA;
    struct stat fileB;
    // stat follows links, and both files must exist; two hard links to one file also count as the
    // same.
    return hostPath(a, hostA, sizeof hostA) && hostPath(b, hostB, sizeof hostB) &&
           stat(hostA, &fileA) == 0 && stat(hostB, &fileB) == 0 && fileA.st_dev == fileB.st_dev &&
           fileA.st_ino == fileB.st_ino;
}

std::string hostFolderOf(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // The root keeps its slash: "/a" gives "/", while "dir/a" gives "dir".
    return slash == 0 ? "/" : hostPath.substr(0, slash);
}

}  // namespace platform::dos
