#pragma once
// The outputs named on the command line checked against the files quizres reads and
// against each other: a file is the same file by any path, hard link or symbolic link
// (its device and inode), or, when it does not exist yet, by its resolved path. An
// existing file that holds results blocks or is a task library is never an output
// either: a forgotten output name would take the next file named for it.
#include <cstdint>
#include <string>

#include "results/quizres_options.h"

namespace results {

enum class Clash : uint8_t {
    NONE,
    RESULTS_FILE,   // an output names a results file
    LIBRARY,        // an output names the task library
    TWICE,          // two outputs name one file
    HOLDS_RESULTS,  // an output names a file of results blocks, not given as an input
    HOLDS_LIBRARY,  // an output names a task library, not given as the library
};

// The first clash found, with the output's name as given in offending.
Clash outputClash(const Options& options, std::string* offending);

}  // namespace results
