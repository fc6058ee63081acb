// A start-up that cannot go on: its message also goes to standard error, and the
// screen that shows it stays until a key is pressed or a minute has passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

using tests_runner::crlfText;
using tests_runner::runQuizrun;

// Starts quizrun under conditions that stop it early and compares its exit code, standard error
// and event log with exact expectations. The fixture lays out a usable library, one whose only
// task has no frames and a four-byte file that is no library, but no QUIZCONF. The first test
// writes a configuration per case to choose which of them the runner meets; the second leaves it
// out and uses that failure to measure how long the screen is held.
class StartUpFailure : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(3));
        tests_runner::TaskSpec noFrames;
        noFrames.frames.clear();
        tests_runner::makeLibrary(folder + "/empty.qzl", {noFrames});
        // The length is given because the literal holds zero bytes; without it the string would
        // end after the first byte.
        tests_support::writeFile(folder + "/notlib.qzl", std::string("\x01\x00\x00\x00", 4));
    }
    // Adds nothing to the lines, so a case can leave out Libname.
    void writeConfig(const std::vector<std::string>& lines) {
        tests_support::writeFile(folder + "/QUIZCONF", crlfText(lines));
    }
    std::string folder;
};

TEST_F(StartUpFailure, EachMessageGoesToStandardErrorWithItsExitCode) {
    struct FailureCase {
        const char* what;
        std::vector<std::string> config;  // none: no QUIZCONF at all
        std::vector<std::pair<std::string, std::string>> env;
        int exitCode;
        std::string errors;
    };
    // The texts are compared whole, with "quizrun: " in front of each line. The last case starts
    // normally, and its empty text shows that warnings stay off standard error when the runner
    // goes on.
    const FailureCase cases[] = {
        {"no configuration", {}, {}, 10, "quizrun: Нет файла конфигурации: QUIZCONF\n"},
        {"no Libname",
         {"Persons x"},
         {},
         10,
         "quizrun: \t#\t#\t#\t#\t#\tВнимание!\n"
         "quizrun: B файле конфигурации QUIZCONF отсутствует параметр \"Libname\" \n"
         "quizrun: (путь к файлу библиотеки задач)\n"},
        {"a library name longer than a path",
         {"Libname " + std::string(5000, 'x')},
         {},
         10,
         "quizrun: Значение параметра \"Libname\" длиннее 4095 символов (5000) \n"
         "quizrun: (путь к файлу библиотеки задач)\n"},
        {"no library",
         {"Libname absent.qzl"},
         {},
         10,
         "quizrun: Не найден файл библиотеки : absent.qzl\n"},
        {"not a library",
         {"Libname notlib.qzl"},
         {},
         10,
         "quizrun: Указанный в QUIZCONF файл \"notlib.qzl\"\n"
         "quizrun: не соответствует формату библиотеки\n"},
        {"no task to show",
         {"Libname empty.qzl"},
         {},
         10,
         "quizrun: В библиотеке empty.qzl задач, которые нельзя показать: 1\n"
         "quizrun: Они не будут предлагаться\n"
         "quizrun: Библиотека empty.qzl не содержит задач\n"},
        {"no memory for the choice table",
         {"Libname lib.qzl", "ManyTask 3"},
         {{"QUIZ_MEMORY", "16"}},
         10,
         "quizrun: Недостаточно памяти для таблицы выбора задач (3 задач)\n"},
        {"a start-up that goes on, warnings and all", {"Libname lib.qzl"}, {}, 0, ""},
    };
    for (const FailureCase& c : cases) {
        // An empty config writes no file, so one left by an earlier case would defeat "no
        // configuration".
        std::filesystem::remove(folder + "/QUIZCONF");
        if (!c.config.empty()) writeConfig(c.config);
        // Esc releases the held message in the failing cases and leaves the number prompt in the
        // last one.
        tests_support::Outcome run = runQuizrun(folder, "key Esc\n", {}, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(run.errors, c.errors) << c.what;
    }
}

TEST_F(StartUpFailure, TheScreenStaysUntilAKeyOrAMinuteOfTheClock) {
    const std::string log = folder + "/events.log";
    struct HoldCase {
        const char* what;
        std::string script;
        std::string logEnd;  // the event log's last lines
        bool heldAfter59Seconds;
    };
    // In the second case 59 seconds fall just short of the minute and the next 2 pass it, so
    // held.txt is written and late.txt is not. Its log goes from text mode straight to the exit,
    // with no key between.
    const HoldCase cases[] = {
        {"a key ends it", "key Enter\n", "key 0x1C0D\nexit 10\n", false},
        {"a minute ends it", "wait 59\nscreen held.txt\nwait 2\nscreen late.txt\n",
         "mode text\nexit 10\n", true},
    };
    for (const HoldCase& c : cases) {
        std::filesystem::remove(folder + "/held.txt");
        tests_support::Outcome run = runQuizrun(folder, c.script, {}, {{"QUIZ_LOG", log}});
        EXPECT_EQ(run.exitCode, 10) << c.what;
        const std::string events = tests_support::readFile(log);
        // The min keeps the start from wrapping below zero when the log is shorter than logEnd;
        // the comparison then fails and prints the log.
        EXPECT_EQ(events.substr(events.size() - std::min(events.size(), c.logEnd.size())), c.logEnd)
            << c.what << "\n"
            << events;
        EXPECT_EQ(tests_support::fileExists(folder + "/held.txt"), c.heldAfter59Seconds) << c.what;
        EXPECT_FALSE(tests_support::fileExists(folder + "/late.txt")) << c.what;
    }
    // Reads the file left by the last case. The loop removes held.txt at the start of each round,
    // so the minute case has to stay last.
    EXPECT_NE(
        tests_support::readFile(folder + "/held.txt").find("Нет файла конфигурации: QUIZCONF"),
        std::string::npos);
}

}  // namespace
