#pragma once
// A test at a glance for the terminal (UTF-8): students, marks with their counts, mean
// mark and median seconds; the spread of the number and share correct, the
// reliability with its standard error and the mark boundaries; the classes side by
// side; then one line per task with its figures and flags, and the flags' thresholds.
#include <map>
#include <string>
#include <vector>

#include "results/html_report.h"
#include "results/quizres_texts.h"
#include "results/test_sections.h"

namespace results {

// looks, by task index, give the random guess score (empty without a library).
std::string summaryText(Language language, const TestFigures& figures,
                        const std::map<int, TaskLook>& looks);

// The flags of a task as short words ("hard, weak D"), empty for none.
std::string flagWords(Language language, uint8_t flags);

// 1 / the number of frames, not known without the task's look.
Figure guessScore(const std::map<int, TaskLook>& looks, int taskIndex);

}  // namespace results
