#pragma once
// Results files made by real quizrun runs on the demo classroom: three PCs, the second
// started with a copy of the first one's results file, so the class's blocks overlap
// between files; and what those files say, read back independently of quizres.
#include <string>
#include <vector>

namespace tests_results {

struct Files {
    std::string folder;                // holds the results files and the demo library
    std::vector<std::string> results;  // their paths
    std::string library;               // the demo's quiz_lib.qzl
};

// Made once per test program.
const Files& classroomFiles();

// A student's block as the results file shows it (UTF-8 texts).
struct Row {
    std::string number, name, group, mark, correct, tasks, seconds, date;
    std::vector<std::string> cells;  // per position: task, answer (Ok, frame, timeout), seconds
};

// Every block of the files, those found twice once, in reading order.
std::vector<Row> blocksOf(const std::vector<std::string>& paths);

}  // namespace tests_results
