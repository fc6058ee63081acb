#pragma once
// Classes of students made up for the tests, the benchmark and the fuzz seeds: random
// answers, seconds and names, with the marks and counts the runner would give, and
// their results blocks written by the runner's own block formatter.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "results/student_block.h"

namespace tests_results {

struct ClassShape {
    int students = 30;
    int libraryTasks = 20;  // task indexes drawn from 0 to libraryTasks - 1
    int manyTask = 10;
    int frames = 4;             // frames per task; frame 0 is never the right one
    double timeoutShare = 0.1;  // of the positions; a time-out may end the test early
};

// A student with distinct random tasks, the marks 3, 4, 5 at 60, 75 and 90 % of
// manyTask, and a date in September 2026.
results::StudentBlock randomStudent(std::mt19937& random, const ClassShape& shape, int number);
std::vector<results::StudentBlock> randomClass(uint32_t seed, const ClassShape& shape);

// The block as the runner writes it (CP866, CR LF, ending with the Ctrl-Z).
std::string blockBytes(const results::StudentBlock& student);
// The blocks one after the other, as appended to one results file: each block's
// Ctrl-Z is overwritten by the next, the last one stays.
std::string resultsFile(const std::vector<results::StudentBlock>& students);

}  // namespace tests_results
