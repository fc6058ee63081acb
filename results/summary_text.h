#pragma once
// The class at a glance for the terminal (UTF-8): students, marks with their counts,
// mean mark and median seconds, then one line per task with its figures and flags,
// and the flags' thresholds.
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/quizres_texts.h"

namespace results {

std::string summaryText(Language language, const ClassSummary& summary,
                        const std::vector<TaskStats>& tasks);

// The flags of a task as short words ("hard, weak D"), empty for none.
std::string flagWords(Language language, uint8_t flags);

}  // namespace results
