#pragma once
// The test as a whole over the students who took it (blocks of one length): the
// spread of the number correct and of the share correct, the reliability with the
// standard error of measurement, and the mark boundaries the marks show.
#include <array>
#include <cstdint>
#include <vector>

#include "results/item_analysis.h"

namespace results {

// Two tasks count in the mean inter-task correlation when at least this many
// students got both.
constexpr int PAIR_STUDENTS_AT_LEAST = 10;

struct Moments {
    Figure mean;
    Figure median;
    Figure sd;        // as a sample's (n - 1)
    Figure skewness;  // as spreadsheets' SKEW
    Figure kurtosis;  // excess, as spreadsheets' KURT
};

enum class Coefficient : uint8_t {
    NONE,
    KR20,          // every student was put the same tasks
    STANDARDIZED,  // tasks drawn from a larger library: from the mean inter-task r
};

struct Reliability {
    Coefficient coefficient = Coefficient::NONE;
    Figure value;
    int students = 0;        // it rests on
    int pairs = 0;           // STANDARDIZED: pairs of tasks in the mean
    Figure meanCorrelation;  // STANDARDIZED: the mean inter-task correlation
};

struct MarkBoundary {
    int mark = 3;           // 3, 4 or 5
    int correct = 0;        // the least number correct that got the mark or better
    bool nearNext = false;  // within one SEM of the next higher boundary
};

struct TestStats {
    int students = 0;
    int tasks = 0;  // put to each student (the blocks' "из")
    Moments correct;
    Moments share;
    Reliability reliability;
    Figure sem;                            // in correct answers
    std::vector<MarkBoundary> boundaries;  // rising; those the marks show
};

TestStats testStatistics(const std::vector<StudentBlock>& students, int tasks);

Moments momentsOf(std::vector<double> values);

}  // namespace results
