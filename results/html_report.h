#pragma once
// The class report as one self-contained HTML page (inline CSS and SVG, no scripts,
// nothing from the network) that reads on a phone and prints on A4: the class summary
// with a chart of the marks and a histogram of the time used, the tasks with their
// figures, flags and the frames chosen, and the students sorted by name. Russian.
#include <map>
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/results_set.h"

namespace results {

// What a task library tells of a task.
struct TaskLook {
    std::string name;        // its first text line (UTF-8)
    std::string pictureUri;  // a data: URI of its picture, or empty
    int correctFrame = -1;
};

struct ReportInput {
    const ResultsSet& set;
    const ClassSummary& summary;
    const std::vector<TaskStats>& tasks;
    const std::map<int, TaskLook>& looks;  // by task index; empty without a library
};

std::string htmlReport(const ReportInput& input);

// The students in the order of their names as a Russian reader sorts them (ё after
// е, capitals with small letters), then by number.
std::vector<const StudentBlock*> byName(const std::vector<StudentBlock>& students);

}  // namespace results
