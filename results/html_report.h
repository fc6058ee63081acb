#pragma once
// The class report as one self-contained HTML page (inline CSS and SVG, no scripts,
// nothing from the network) that reads on a phone (the tables' rows as cards) and
// prints on A4: per test the summary with charts of the marks, the number correct and
// the time used, the test's figures and reliability, the classes and the tasks with
// their figures, flags, pictures and the frames chosen; then the students by class,
// sorted by name. Russian.
#include <map>
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/results_set.h"

namespace results {

// What a task library tells of a task.
struct TaskLook {
    std::string name;            // its first text line (UTF-8)
    std::string pictureUri;      // a data: URI of its small picture, or empty
    std::string fullPictureUri;  // the same at the screen's full size
    int correctFrame = -1;
    int frames = 0;
    std::vector<std::string> frameTexts;  // per frame, the text line inside it, or empty
};

struct TestFigures;

struct ReportInput {
    const ResultsSet& set;                      // its duplicates and damaged blocks
    const std::vector<StudentBlock>& students;  // those chosen
    const std::vector<TestFigures>& tests;
    const std::map<int, TaskLook>& looks;  // by task index; empty without a library
};

std::string htmlReport(const ReportInput& input);

// DD.MM.YYYY.
std::string dottedDate(const BlockDate& date);
// The marks' chart as a figure with its caption.
std::string marksFigure(const ClassSummary& summary);
// A frame as its bar and the slips name it: by the text line inside it («56»), else
// by its number ("рамка 2"). UTF-8, not escaped.
std::string frameName(const TaskLook* look, int frame);

// The students in the order of their names as a Russian reader sorts them (ё after
// е, capitals with small letters), then by number, then (a test taken twice) by the
// blocks' contents.
std::vector<const StudentBlock*> byName(const std::vector<StudentBlock>& students);

}  // namespace results
