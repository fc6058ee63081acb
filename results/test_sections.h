#pragma once
// The blocks chosen by the command line (a class, a span of dates) and grouped into
// tests by their length (the blocks' "из"): a test of 3 tasks and one of 10 are
// different tests. Within a test, the classes side by side.
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/test_statistics.h"

namespace results {

struct Selection {
    std::string group;              // a class as written (UTF-8), or empty for all
    BlockDate from = {0, 0, 0};     // inclusive
    BlockDate to = {9999, 12, 31};  // inclusive
};

struct TestSection {
    int tasks = 0;
    std::vector<StudentBlock> students;  // in reading order
};

// The students the selection takes, in reading order.
std::vector<StudentBlock> selectedOf(std::vector<StudentBlock>&& students,
                                     const Selection& selection);
// A section per test length, the shortest first.
std::vector<TestSection> sectionsOf(const std::vector<StudentBlock>& students);

// A student's class as the tables compare it: the group at the end of the name
// (UTF-8) in capitals without blanks or hyphens ("10-б" is "10Б"); empty for none.
std::string classOf(const StudentBlock& student);
// The same for a class as a user writes it.
std::string classKey(const std::string& utf8Group);

struct ClassFigures {
    std::string group;  // classOf; empty for the students whose name has none
    ClassSummary summary;
    Moments share;  // of the share correct
};

// A row per class, in the order of the classes' names (numbers as numbers), the
// students without a class last.
std::vector<ClassFigures> classesOf(const std::vector<StudentBlock>& students);

// Everything the outputs show of one test.
struct TestFigures {
    int tasks = 0;
    ClassSummary summary;
    std::vector<TaskStats> taskStats;
    TestStats test;
    std::vector<ClassFigures> classes;
};

TestFigures figuresOf(const TestSection& section);

}  // namespace results
