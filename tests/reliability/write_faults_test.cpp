// A write that fails, at each write of a session in turn: the roster and the results
// file are each either as they were or have the whole new text in place of their end
// marker, never a part of it; the session goes on and the block is still shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/charset/cp866.h"
#include "tests/runner/runner_scenario.h"

namespace {

const std::string ROSTER = "Список 9Б\r\n   12. Иванов И. 9Б\r\n\x1A";
const std::string RESULTS = "Результаты 9Б\r\n\x1A";
// One new student and one known one, each with one task answered.
const std::string SESSION =
    "type 77\nkey Enter\ntype Волков В. 9Б\nkey Enter\nkey Space\nwait 2\nkey Enter\nkey Space\n"
    "type 12\nkey Enter\nkey Enter\nwait 2\nkey Enter\nkey Esc\n";
const std::string NEW_LINE = "   77.\tВолков В. 9Б\r\n\x1A";
constexpr int FILE_WRITES = 3;  // the roster line, then a block for each student

struct Files {
    std::string roster;
    std::string results;
};

Files runFailingFrom(const std::string& folder, int write) {
    scenario::writeFile(folder + "/class.nam", cp866::fromUtf8(ROSTER));
    scenario::writeFile(folder + "/out.res", cp866::fromUtf8(RESULTS));
    const scenario::Outcome run =
        runnertest::runQuizrun(folder, SESSION, {}, {{"QUIZ_FAIL_WRITE", std::to_string(write)}});
    EXPECT_EQ(run.exitCode, 0) << "write " << write << run.errors;
    EXPECT_EQ(run.output.find("║   12│Иванов И. 9Б") == std::string::npos, false) << write;
    return {runnertest::readCp866(folder + "/class.nam"),
            runnertest::readCp866(folder + "/out.res")};
}

// The blocks appended after the old text, whole, or none.
int wholeBlocks(const std::string& results) {
    const std::string before = RESULTS.substr(0, RESULTS.size() - 1);
    EXPECT_TRUE(results.starts_with(before));
    EXPECT_TRUE(results.ends_with("╝\r\n\x1A") || results == RESULTS);
    int blocks = 0;
    for (size_t at = results.find("╔"); at != std::string::npos; at = results.find("╔", at + 1))
        ++blocks;
    EXPECT_EQ(static_cast<int>(std::count(results.begin(), results.end(), '\x1A')), 1);
    return blocks;
}

TEST(WriteFaults, EveryFailedWriteLeavesRosterAndResultsWholeOrAsTheyWere) {
    const std::string folder = runnertest::testFolder();
    runnertest::makeLibrary(folder + "/lib.qzl", runnertest::plainTasks(3));
    scenario::writeFile(folder + "/QUIZCONF",
                        runnertest::crlfText({"Libname lib.qzl", "ManyTask 1", "Persons class.nam",
                                              "Output out.res", "Show-Yes 1"}));
    for (int write = 1; write <= FILE_WRITES + 1; ++write) {
        const Files files = runFailingFrom(folder, write);
        // Writes before the failing one were done, the failing one and all after were not.
        const bool lineWritten = write > 1;
        EXPECT_EQ(files.roster,
                  lineWritten ? ROSTER.substr(0, ROSTER.size() - 1) + NEW_LINE : ROSTER)
            << "write " << write;
        EXPECT_EQ(wholeBlocks(files.results), std::max(0, write - 2)) << "write " << write;
    }
}

}  // namespace
