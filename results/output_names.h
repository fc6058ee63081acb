#pragma once
// The outputs named on the command line checked against the files quizres reads and
// against each other: a file is the same file by any path, hard link or symbolic link
// (its device and inode), or, when it does not exist yet, by its resolved path.
#include <cstdint>
#include <string>

#include "results/quizres_options.h"

namespace results {

enum class Clash : uint8_t {
    NONE,
    RESULTS_FILE,  // an output names a results file
    LIBRARY,       // an output names the task library
    TWICE,         // two outputs name one file
};

// The first clash found, with the output's name as given in offending.
Clash outputClash(const Options& options, std::string* offending);

}  // namespace results
