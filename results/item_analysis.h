#pragma once
// The class at a glance and the statistics of each task over the students who got it:
// share correct and its spread, discrimination between the upper and lower 27 % of
// students by the rest score, the corrected point-biserial correlation and the
// discrimination efficiency, time-outs, seconds and the frames chosen.
#include <array>
#include <cstdint>
#include <vector>

#include "library/task.h"
#include "results/student_block.h"

namespace results {

// The usual thresholds of item analysis; the reports state them.
constexpr double TOO_HARD_BELOW = 0.2;
constexpr double TOO_EASY_ABOVE = 0.9;
constexpr double WEAK_DISCRIMINATION_BELOW = 0.2;
constexpr double GROUP_SHARE = 0.27;
// A task put to fewer students gets no other flag than FLAG_FEW_DATA.
constexpr int FEW_STUDENTS_BELOW = 10;

// A figure that may not be known (too few students, no spread).
struct Figure {
    bool known = false;
    double value = 0;
};

struct Quartiles {
    Figure median;
    Figure lower;  // first quartile
    Figure upper;  // third quartile
};

enum Flag : uint8_t {
    FLAG_TOO_HARD = 1,  // p below TOO_HARD_BELOW
    FLAG_TOO_EASY = 2,  // p above TOO_EASY_ABOVE
    FLAG_WEAK_DISCRIMINATION = 4,
    FLAG_NEGATIVE_CORRELATION = 8,
    FLAG_DISTRACTOR_WINS = 16,  // a wrong frame chosen more often than the right one
    FLAG_FEW_DATA = 32,         // put to fewer than FEW_STUDENTS_BELOW students
};

struct TaskStats {
    int taskIndex = 0;
    int put = 0;
    int correct = 0;
    int wrong = 0;
    int timeouts = 0;
    double p = 0;
    Figure sd;              // of the task's score (1 right, 0 not), as a sample's
    Figure discrimination;  // D
    Figure correlation;     // corrected point-biserial r
    Figure efficiency;      // the covariance with the rest score over the most it could be
    double timeoutShare = 0;
    Quartiles seconds;  // of the answers given (time-outs have none)
    std::array<int, library::MAX_FRAMES> wrongFrames = {};  // times each wrong frame was chosen
    int topWrongFrame = -1;  // the wrong frame chosen most often (the lowest of equals), or -1
    uint8_t flags = 0;
};

struct ClassSummary {
    int students = 0;
    std::array<int, 4> marks = {};  // students with the marks 2, 3, 4, 5
    Figure meanMark;
    Figure medianSeconds;  // of the seconds each student used
};

ClassSummary summarise(const std::vector<StudentBlock>& students);
ClassSummary summarise(const std::vector<const StudentBlock*>& students);
// One entry per task index that was put, in rising index order.
std::vector<TaskStats> analyseTasks(const std::vector<StudentBlock>& students);

// Quartiles by linear interpolation between the sorted values (as spreadsheets' QUARTILE).
Quartiles quartilesOf(std::vector<double> values);

}  // namespace results
