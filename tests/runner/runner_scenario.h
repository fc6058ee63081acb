#pragma once
// What the runner's scenario tests share: task libraries written in the test through
// the library's own writer, configuration files, and a run of quizrun in a folder.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runner/runner.h"
#include "tests/support/scenario.h"

namespace tests_runner {

struct FrameSpec {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct LineSpec {
    int x = 0;  // with the slant flag in bit 12
    int y = 0;
    int colour = 15;
    std::string text;  // UTF-8
};

struct TaskSpec {
    int mode = 1;
    std::vector<FrameSpec> frames = {{100, 40, 100, 100}, {100, 40, 300, 100}};
    int correct = 0;
    std::vector<LineSpec> lines = {{16, 20, 14, "Сколько будет 2 + 2? ═╬═"}};
};

// A new empty folder named after the running test.
std::string testFolder();

// Writes a new library at path holding the tasks in order.
void makeLibrary(const std::string& path, const std::vector<TaskSpec>& tasks);
// n tasks of the default shape, the correct frame alternating 0, 1, 0, ...
std::vector<TaskSpec> plainTasks(int n);

// The lines joined with CR LF (each line ended by one), in CP866.
std::string crlfText(const std::vector<std::string>& utf8Lines);

// Runs quizrun in folder with the script; QUIZ_SEED is fixed unless env sets it.
tests_support::Outcome runQuizrun(const std::string& folder, const std::string& script,
                                  std::vector<std::string> args = {},
                                  std::vector<std::pair<std::string, std::string>> env = {});

// The library indexes the runner draws for the first student of a run seeded with
// seed, from usable tasks 0 to usable - 1; the run's draws go on from *choice.
std::vector<int> firstStudentTasks(uint32_t seed, int usable, int manyTask, runner::Choice* choice);

// What the runner logs when a student's results are written: free DOS memory and
// resident size.
struct Usage {
    unsigned long freeBytes = 0;
    long rssKilobytes = 0;
};
// The "student N free BYTES rss KILOBYTES" lines of an event log, in order.
std::vector<Usage> usageByStudent(const std::string& log);

// CP866 bytes as UTF-8 text, the Ctrl-Z end markers kept as they are.
std::string toText(const std::string& bytes);
// The file as UTF-8 text (converted from CP866, end markers kept).
std::string readCp866(const std::string& path);

}  // namespace tests_runner
