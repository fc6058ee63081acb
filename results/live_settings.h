#pragma once
// What the live view takes from a classroom folder's QUIZCONF, read as the runner reads
// it (a line that begins with the key, the case of a to z ignored, the first such line
// counting, the value after blanks and tabs, Ctrl-Z ending the file): the results file
// named by Output, and whether Show-Yes shows the student the verdicts.
#include <string>
#include <string_view>

namespace results {

struct LiveSettings {
    std::string output = "quizer.res";  // as written: a DOS name, relative to the folder
    bool verdictsShown = true;
};

LiveSettings liveSettingsOf(std::string_view configText);

// The host path of the results file a folder's Output names, with backslashes as
// slashes and a name that differs only in case found as the runner finds it; empty for
// a device (PRN, LPT1 ...), which leaves no file.
std::string resultsPathIn(const std::string& folder, const std::string& output);

}  // namespace results
