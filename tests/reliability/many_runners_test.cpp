// Twenty quizrun processes at once, each serving 25 students into one results file and
// one roster on a shared drive: 500 blocks, each whole, one Ctrl-Z at the end, and
// every new student in the roster once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

constexpr int RUNNERS = 20;
constexpr int STUDENTS = 25;
constexpr size_t LINE_BYTES = 78 + 2;  // every line of a block, CR LF included
constexpr int BLOCK_LINES = 7;         // two tasks: one row of cells

int personalNumber(int runner, int s) {
    return 1 + runner * STUDENTS + s;
}

// Each student is new: number, name, good luck, both tasks answered, farewell.
std::string classScript(int runner) {
    std::string script;
    for (int s = 0; s < STUDENTS; ++s) {
        script += "type " + std::to_string(personalNumber(runner, s)) + "\nkey Enter\n";
        script += "type Ученик " + std::to_string(personalNumber(runner, s)) + " ╬\n";
        script += "key Enter\nkey Space\nwait 1.5\nkey Enter\nwait 2.5\nkey Space\nkey Enter\n";
        script += s + 1 < STUDENTS ? "key Space\n" : "key Esc\n";
    }
    return script;
}

// Starts every runner in its own folder, all sharing drive S:, and waits for all.
void runAtOnce(const std::string& folder, const std::string& shared) {
    std::string command;
    for (int r = 0; r < RUNNERS; ++r) {
        const std::string own = folder + "/runner" + std::to_string(r);
        std::filesystem::create_directories(own);
        tests_support::writeFile(
            own + "/QUIZCONF",
            tests_runner::crlfText({"Libname S:\\lib.qzl", "ManyTask 2", "TaskTime 30",
                                    "Persons S:\\class.nam", "Output S:\\out.res", "Show-Yes 2"}));
        tests_support::writeFile(own + "/.script", classScript(r));
        command += "(cd '" + own + "' && env QUIZ_VIDEO=headless QUIZ_SCRIPT=.script QUIZ_SEED=" +
                   std::to_string(r) + " QUIZ_DRIVE_S='" + shared +
                   "' '" QUIZRUN_PATH "' >.stdout 2>.stderr </dev/null; echo $? >.exit) & ";
    }
    ASSERT_EQ(std::system((command + "wait").c_str()), 0);
}

// The CP866 lines of the file before its final Ctrl-Z, each without its CR LF.
std::vector<std::string> linesBeforeMarker(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", at)) {
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(bytes.substr(at), "\x1A");
    return lines;
}

TEST(ManyRunners, TwentyRunnersShareOneResultsFileAndOneRoster) {
    const std::string folder = tests_runner::testFolder();
    const std::string shared = folder + "/shared";
    std::filesystem::create_directories(shared);
    tests_runner::makeLibrary(shared + "/lib.qzl", tests_runner::plainTasks(5));
    runAtOnce(folder, shared);
    for (int r = 0; r < RUNNERS; ++r) {
        const std::string own = folder + "/runner" + std::to_string(r);
        EXPECT_EQ(tests_support::readFile(own + "/.exit"), "0\n")
            << tests_support::readFile(own + "/.stderr");
    }

    const std::vector<std::string> results =
        linesBeforeMarker(tests_support::readFile(shared + "/out.res"));
    ASSERT_EQ(results.size(), size_t{RUNNERS * STUDENTS * BLOCK_LINES});
    std::set<int> served;
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].size() + 2, LINE_BYTES) << "line " << i;
        const std::string text = tests_runner::toText(results[i]);
        if (i % BLOCK_LINES == 0) {
            EXPECT_TRUE(text.starts_with("╔═════╤")) << "line " << i;
        }
        if (i % BLOCK_LINES == 1) served.insert(std::atoi(text.c_str() + std::string("║").size()));
        if (i % BLOCK_LINES == 6) {
            EXPECT_TRUE(text.starts_with("╚═══╧")) << "line " << i;
        }
    }
    EXPECT_EQ(served.size(), size_t{RUNNERS * STUDENTS});

    const std::vector<std::string> roster =
        linesBeforeMarker(tests_support::readFile(shared + "/class.nam"));
    ASSERT_EQ(roster.size(), size_t{RUNNERS * STUDENTS});
    std::set<int> listed;
    for (const std::string& line : roster) {
        const int number = std::atoi(line.c_str());
        EXPECT_EQ(tests_runner::toText(line), std::string(5 - std::to_string(number).size(), ' ') +
                                                  std::to_string(number) + ".\tУченик " +
                                                  std::to_string(number) + " ╬");
        listed.insert(number);
    }
    EXPECT_EQ(listed.size(), size_t{RUNNERS * STUDENTS});
    EXPECT_EQ(*listed.begin(), 1);
    EXPECT_EQ(*listed.rbegin(), RUNNERS * STUDENTS);
}

}  // namespace
