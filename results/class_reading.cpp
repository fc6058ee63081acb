/*
 * Runs readResultsFile over the paths in order, all filling one set, and prints problems as they
 * come; a file that fails is reported and the loop goes on.
 */
#include "results/class_reading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "results/results_file.h"

namespace results {

ResultsSet readClass(const std::vector<std::string>& paths, Language language) {
    ResultsSet set;
    for (const std::string& path : paths) {
        const auto report = [&](const ScanEvent& event) {
            std::fprintf(stderr, "quizres: %s:%u: %s\n", path.c_str(), event.blockLine,
                         problemText(language, event).c_str());
        };
        // Cleared so that strerror does not tell of an earlier file's error.
        errno = 0;
        if (!readResultsFile(path, &set, report)) {
            std::fprintf(stderr, "quizres: %s: %s (%s)\n", path.c_str(),
                         sayText(language, Say::CANNOT_READ).c_str(), std::strerror(errno));
        }
    }
    return set;
}

}  // namespace results
