#pragma once
// Reading all the results files named on the command line into one set, each problem
// reported on standard error as "quizres: FILE:LINE: what".
#include <string>
#include <vector>

#include "results/quizres_texts.h"
#include "results/results_set.h"

namespace results {

ResultsSet readClass(const std::vector<std::string>& paths, Language language);

}  // namespace results
