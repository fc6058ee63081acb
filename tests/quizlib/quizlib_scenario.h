#pragma once
// What quizlib's scenario tests share: quizlib run in a folder, a library's records read
// back, and a run of quizrun whose student answers every task right.
#include <string>
#include <string_view>
#include <vector>

#include "library/record_view.h"
#include "tests/support/scenario.h"

namespace tests_quizlib {

tests_support::Outcome quizlib(const std::string& folder, std::vector<std::string> args,
                               const std::string& locale = "C.UTF-8");

// The records of the library file, in order (it must be a sound library).
std::vector<std::string> recordsOf(const std::string& path);
library::RecordView viewOf(const std::string& record);

// The runner's seed in these tests, and the first frame it marks in each task of the
// first student's test of a library whose tasks all can be shown.
constexpr uint32_t SEED = 11;
struct Draw {
    std::vector<int> tasks;        // the library indexes, position by position
    std::vector<int> firstFrames;  // the frame marked first at each position
};
Draw firstStudentDraw(const std::string& libraryPath, int manyTask);

// quizrun on the library lib.qzl in folder, a student answering every task right, with
// marks 3, 4 and 5 at one, two and all tasks right; the results file's text (UTF-8).
std::string runAnsweringRight(const std::string& folder, int manyTask);

}  // namespace tests_quizlib
