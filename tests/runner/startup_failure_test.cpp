// A start-up that cannot go on: its message also goes to standard error, in the
// locale's language, and the screen that shows it stays until a key is pressed or a
// minute has passed.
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

// Prepares a good library, one whose only task has no frames, and a file that is no library.
// QUIZCONF is left out on purpose, because its absence is itself one of the failures tested.
class StartUpFailure : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(3));
        tests_runner::TaskSpec noFrames;
        noFrames.frames.clear();
        tests_runner::makeLibrary(folder + "/empty.qzl", {noFrames});
        // The length is given because the bytes include zeros; built from the literal alone, the
        // string would end after the first byte.
        tests_support::writeFile(folder + "/notlib.qzl", std::string("\x01\x00\x00\x00", 4));
    }
    // Adds no Libname of its own, so that a case can leave it out or name a bad library.
    void writeConfig(const std::vector<std::string>& lines) {
        tests_support::writeFile(folder + "/QUIZCONF", crlfText(lines));
    }
    std::string folder;
};

TEST_F(StartUpFailure, EachMessageGoesToStandardErrorInTheLocalesLanguage) {
    // Both texts are the complete standard error, compared for equality, so a stray extra line
    // fails the case as well.
    struct FailureCase {
        const char* what;
        std::vector<std::string> config;  // none: no QUIZCONF at all
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> env;
        int exitCode;
        std::string russian;  // standard error under a Russian locale
        std::string english;  // and under any other
    };
    // The frameless library gives two messages, one for the task left out and one for the library
    // then being empty. The last case is the counterpart: a start-up that succeeds must leave
    // standard error empty.
    const FailureCase cases[] = {
        {"no configuration",
         {},
         {},
         {},
         10,
         "quizrun: Нет файла конфигурации: QUIZCONF\n",
         "quizrun: No configuration file: QUIZCONF\n"},
        {"a configuration that cannot be opened",
         {},
         {"folder.qzl"},
         {},
         10,
         "quizrun: Не удаётся открыть файл конфигурации folder.qzl: доступ запрещён (или это "
         "папка)\n",
         "quizrun: Cannot open the configuration file folder.qzl: access denied (or it is a "
         "folder)\n"},
        {"no Libname",
         {"Persons x"},
         {},
         {},
         10,
         "quizrun: \t#\t#\t#\t#\t#\tВнимание!\n"
         "quizrun: B файле конфигурации QUIZCONF отсутствует параметр \"Libname\" \n"
         "quizrun: (путь к файлу библиотеки задач)\n",
         "quizrun: The configuration file QUIZCONF has no \"Libname\" (the task library's path)\n"},
        {"a library name longer than a path",
         {"Libname " + std::string(5000, 'x')},
         {},
         {},
         10,
         "quizrun: Значение параметра \"Libname\" длиннее 4095 символов (5000) \n"
         "quizrun: (путь к файлу библиотеки задач)\n",
         "quizrun: The \"Libname\" of QUIZCONF is longer than 4095 characters\n"},
        {"no library",
         {"Libname absent.qzl"},
         {},
         {},
         10,
         "quizrun: Не найден файл библиотеки : absent.qzl\n",
         "quizrun: No library file: absent.qzl\n"},
        {"a library that cannot be opened",
         {"Libname folder.qzl"},
         {},
         {},
         10,
         "quizrun: Не удаётся открыть файл библиотеки folder.qzl: доступ запрещён (или это "
         "папка)\n",
         "quizrun: Cannot open the library file folder.qzl: access denied (or it is a folder)\n"},
        {"not a library",
         {"Libname notlib.qzl"},
         {},
         {},
         10,
         "quizrun: Указанный в QUIZCONF файл \"notlib.qzl\"\n"
         "quizrun: не соответствует формату библиотеки\n",
         "quizrun: The file \"notlib.qzl\" named in QUIZCONF is not a task library\n"},
        {"no task to show",
         {"Libname empty.qzl"},
         {},
         {},
         10,
         "quizrun: В библиотеке empty.qzl задач, которые нельзя показать: 1\n"
         "quizrun: Они не будут предлагаться\n"
         "quizrun: Библиотека empty.qzl не содержит задач\n",
         "quizrun: The library empty.qzl has 1 tasks that cannot be shown: they will not be "
         "given\n"
         "quizrun: The library empty.qzl holds no tasks\n"},
        {"no memory for the choice table",
         {"Libname lib.qzl", "ManyTask 3"},
         {},
         {{"QUIZ_MEMORY", "16"}},
         10,
         "quizrun: Недостаточно памяти для таблицы выбора задач (3 задач)\n",
         "quizrun: Not enough memory for the table of the tasks drawn (3 tasks)\n"},
        {"a start-up that goes on, warnings and all", {"Libname lib.qzl"}, {}, {}, 0, "", ""},
    };
    // A folder with a library's name exists but cannot be opened as a file. It serves twice, as
    // the configuration named on the command line and as the Libname.
    std::filesystem::create_directory(folder + "/folder.qzl");
    for (const FailureCase& c : cases) {
        // The cases share one folder, so the configuration of the case before has to go, or a case
        // without one would find it. Removing a file that is not there is no error.
        std::filesystem::remove(folder + "/QUIZCONF");
        if (!c.config.empty()) writeConfig(c.config);
        // Each case runs three times; British English and the plain C locale both have to give the
        // English text.
        for (const auto& [locale, errors] :
             {std::pair{"ru_RU.UTF-8", c.russian}, std::pair{"en_GB.UTF-8", c.english},
              std::pair{"C", c.english}}) {
            auto env = c.env;
            env.emplace_back("LC_ALL", locale);
            // Esc serves both kinds of case: it dismisses the screen of a failed start-up and ends
            // the run that started normally.
            tests_support::Outcome run = runQuizrun(folder, "key Esc\n", c.args, env);
            EXPECT_EQ(run.exitCode, c.exitCode) << c.what << " in " << locale;
            EXPECT_EQ(run.errors, errors) << c.what << " in " << locale;
        }
    }
}

// No QUIZCONF is written here, so each run stops at the missing configuration with exit code 10,
// and only the way its screen ends differs.
TEST_F(StartUpFailure, TheScreenStaysUntilAKeyOrAMinuteOfTheClock) {
    const std::string log = folder + "/events.log";
    struct HoldCase {
        const char* what;
        std::string script;
        std::string logEnd;  // the event log's last lines
        bool heldAfter59Seconds;
    };
    // In the second case the screen is saved after 59 seconds. The next wait would reach 61, past
    // the minute, so the runner is gone before late.txt can be written.
    const HoldCase cases[] = {
        {"a key ends it", "key Enter\n", "key 0x1C0D\nexit 10\n", false},
        {"a minute ends it", "wait 59\nscreen held.txt\nwait 2\nscreen late.txt\n",
         "mode text\nexit 10\n", true},
    };
    for (const HoldCase& c : cases) {
        // Ensures that a held.txt found after the run was written by this case.
        std::filesystem::remove(folder + "/held.txt");
        tests_support::Outcome run = runQuizrun(folder, c.script, {}, {{"QUIZ_LOG", log}});
        EXPECT_EQ(run.exitCode, 10) << c.what;
        const std::string events = tests_support::readFile(log);
        // Compares only the end of the log. The minimum keeps the start at 0 when the log is
        // shorter than the expected end; otherwise the subtraction would wrap and substr would
        // throw.
        EXPECT_EQ(events.substr(events.size() - std::min(events.size(), c.logEnd.size())), c.logEnd)
            << c.what << "\n"
            << events;
        EXPECT_EQ(tests_support::fileExists(folder + "/held.txt"), c.heldAfter59Seconds) << c.what;
        EXPECT_FALSE(tests_support::fileExists(folder + "/late.txt")) << c.what;
    }
    // Reads the file left by the last case, so the case that lasts a minute must stay last: each
    // pass of the loop deletes held.txt first.
    EXPECT_NE(
        tests_support::readFile(folder + "/held.txt").find("Нет файла конфигурации: QUIZCONF"),
        std::string::npos);
}

}  // namespace
