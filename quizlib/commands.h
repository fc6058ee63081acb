#pragma once
// quizlib's commands, each run from its parsed command line; each returns the exit code.
#include <string>
#include <vector>

#include "quizlib/quizlib_texts.h"

namespace quizlib {

constexpr int EXIT_DONE = 0;
constexpr int EXIT_PROBLEMS = 1;  // questions refused, or problems found
constexpr int EXIT_FAILED = 2;    // bad arguments, or a file that cannot be used

struct Command {
    std::string verb;
    std::vector<std::string> operands;
    int mode = 1;
    bool dither = true;
    bool answer = false;    // show --answer
    std::string moodleXml;  // export --moodle-xml
    std::string gift;       // export --gift
    Language language = Language::ENGLISH;
};

int runImport(const Command& command);
int runList(const Command& command);
int runCheck(const Command& command);
int runShow(const Command& command);
int runSheet(const Command& command);
int runExport(const Command& command);
int runDelete(const Command& command);
int runMove(const Command& command);
int runMerge(const Command& command);

}  // namespace quizlib
