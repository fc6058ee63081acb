#pragma once
// Reading results files: CP866 text as the runner writes it, with or without its end
// marker, read in chunks from the start to the end, so any size takes one pass and
// little memory. Lines end with CR LF (a bare LF is taken too).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "results/block_scanner.h"
#include "results/results_set.h"

namespace results {

// A damaged block or stray text, with the line numbers of the file it was found in.
using ProblemReport = std::function<void(const ScanEvent&)>;

// Adds the blocks of the bytes to set (each once) and reports every problem.
void readResultsBytes(std::string_view bytes, ResultsSet* set, const ProblemReport& report);
// The same for the file at path; false when it cannot be opened or read.
bool readResultsFile(const std::string& path, ResultsSet* set, const ProblemReport& report);

}  // namespace results
