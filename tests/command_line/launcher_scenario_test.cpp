// quiz-classroom's start when it cannot go on: its own line on standard error in the
// locale's language, the exit code its help names, and no half-made classroom left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scenario.h"

namespace {

// The text's last line, with its line feed.
std::string lastLine(const std::string& text) {
    const size_t start = text.rfind('\n', text.size() < 2 ? 0 : text.size() - 2);
    return start == std::string::npos ? text : text.substr(start + 1);
}

TEST(Launcher, AStartThatCannotGoOnSaysWhyAndLeavesNoHalfMadeFolder) {
    const std::string folder = tests_support::makeFolder("launcher");
    tests_support::writeFile(folder + "/afile", "");
    struct Case {
        const char* what;
        std::string classroom;  // QUIZ_CLASSROOM
        std::vector<std::string> args;
        const char* lang;
        int exitCode;
        std::string lastError;
    };
    const std::string underFile = folder + "/afile/room";
    // The launcher of the build tree has no demo beside it: the copy fails.
    const std::string noDemo = folder + "/new/room";
    const Case cases[] = {
        {"a folder under a file",
         underFile,
         {"quizrun"},
         "C.UTF-8",
         1,
         "quiz-classroom: the classroom folder " + underFile + " cannot be made\n"},
        {"in Russian",
         underFile + "/",
         {},
         "ru_RU.UTF-8",
         1,
         "quiz-classroom: папку класса " + underFile + " не удалось создать\n"},
        {"a copy of the demo that fails",
         noDemo,
         {"quizrun"},
         "C.UTF-8",
         1,
         "quiz-classroom: the classroom folder " + noDemo + " cannot be made\n"},
        {"no such program",
         folder,
         {"no-such-program"},
         "C.UTF-8",
         127,
         "quiz-classroom: no program no-such-program to run\n"},
        {"no such program, in Russian",
         folder,
         {"no-such-program"},
         "ru_RU.UTF-8",
         127,
         "quiz-classroom: нет программы no-such-program\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command = {QUIZ_CLASSROOM_PATH};
        command.insert(command.end(), c.args.begin(), c.args.end());
        tests_support::Outcome run = tests_support::runCommand(
            folder, command, {{"QUIZ_CLASSROOM", c.classroom}, {"LANG", c.lang}, {"LC_ALL", ""}});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(lastLine(run.errors), c.lastError) << c.what << "\n" << run.errors;
        EXPECT_EQ(run.output, "") << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(noDemo)) << "a classroom without its files is left";
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/new"))
        ADD_FAILURE() << "left behind: " << entry.path();
}

}  // namespace
