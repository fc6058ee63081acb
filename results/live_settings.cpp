/*
 * Works in two steps: the text of QUIZCONF gives the settings, and then the folder with the Output
 * setting gives a path on the host. The first step touches no file; the second looks into the
 * folder, because a DOS name ignores case and the host's file names may not.
 */
#include "results/live_settings.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>

namespace results {

namespace {

constexpr char FILE_END = '\x1A';
constexpr long SHOW_YES_HIDDEN = 1;

char lowerLatin(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of the first line that begins with key, or false.
bool valueOf(std::string_view text, std::string_view key, std::string* value) {
    // In a CR LF pair the line ends at the CR, and the LF then gives an empty line, which is too
    // short for either key.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        bool matches = line.size() >= key.size();
        for (size_t i = 0; matches && i < key.size(); ++i)
            matches = lowerLatin(line[i]) == lowerLatin(key[i]);
        if (matches) {
            // Only blanks and tabs before the value are dropped; those after it stay part of it. A
            // key with nothing behind it gives an empty value and still ends the search.
            const size_t start = line.find_first_not_of(" \t", key.size());
            *value = start == std::string_view::npos ? "" : std::string(line.substr(start));
            return true;
        }
        at = end + 1;
    }
    return false;
}

// One closing colon is dropped and case ignored, so "prn:" is a device. The whole name must match:
// "PRN.TXT" is an ordinary file.
bool isDevice(std::string name) {
    if (!name.empty() && name.back() == ':') name.pop_back();
    constexpr std::array<const char*, 7> DEVICES = {"CON",  "NUL",  "PRN", "LPT1",
                                                    "LPT2", "LPT3", "AUX"};
    for (const char* device : DEVICES)
        if (strcasecmp(name.c_str(), device) == 0) return true;
    return false;
}

// name in folder, or the entry whose name differs from it only in case.
std::string entryIn(const std::string& folder, const std::string& name) {
    struct stat info;
    const std::string exact = folder + "/" + name;
    // The exact name is tried first, so it wins over one that differs in case, and the folder is
    // listed only when it is missing. If nothing matches, the exact path is returned although no
    // such file exists.
    if (stat(exact.c_str(), &info) == 0) return exact;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return exact;
    std::string found = exact;
    while (const dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    closedir(dir);
    return found;
}

}  // namespace

LiveSettings liveSettingsOf(std::string_view configText) {
    // Without a Ctrl-Z find gives npos, and substr then keeps the whole text.
    configText = configText.substr(0, configText.find(FILE_END));
    LiveSettings settings;
    std::string value;
    if (valueOf(configText, "Output", &value)) settings.output = value;
    // Any value but 1 leaves the runner's default, the verdicts shown.
    if (valueOf(configText, "Show-Yes", &value))
        settings.verdictsShown = std::strtol(value.c_str(), nullptr, 10) != SHOW_YES_HIDDEN;
    return settings;
}

std::string resultsPathIn(const std::string& folder, const std::string& output) {
    std::string path = output;
    for (char& c : path) c = c == '\\' ? '/' : c;
    if (isDevice(path)) return "";
    // A path that starts with a slash is not put under the folder, nor is its case searched for.
    if (path.empty() || path[0] == '/') return path;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return entryIn(folder, path);
    // Only the last part is matched without regard to case: "RES\a.res" looks for a.res inside the
    // folder's RES, which must be spelt exactly so.
    return entryIn(folder + "/" + path.substr(0, slash), path.substr(slash + 1));
}

}  // namespace results
