// A file call that fails, at each call of a session in turn, once, for good, half done
// or as a full disk: the roster and the results file are each either as they were or
// have the whole new text in place of their end marker, never a part of it; a block
// that the results file did not take is whole in unprinted.res, or the screen says it
// is written nowhere; the session goes on and every block is still shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

const std::string ROSTER = "Список 9Б\r\n   12. Иванов И. 9Б\r\n\x1A";
const std::string RESULTS = "Результаты 9Б\r\n\x1A";
// One new student and one known one, each with one task answered. The Space after each
// farewell's key is taken by the notice that a block is written nowhere, or else starts
// the next number entry with a blank (or is a key at the last farewell).
const std::string SESSION =
    "type 77\nkey Enter\ntype Волков В. 9Б\nkey Enter\nkey Space\nwait 2\nkey Enter\n"
    "key Space\nkey Space\n"
    "type 12\nkey Enter\nkey Enter\nwait 2\nkey Enter\nkey Space\nkey Esc\n";
const std::string NEW_LINE = "   77.\tВолков В. 9Б\r\n\x1A";
const std::string NOWHERE = "Результат не записан ни в out.res, ни в unprinted.res!";
constexpr int STUDENTS = 2;

struct Files {
    std::string roster;
    std::string results;
    std::string unprinted;
    int nowhere = 0;  // blocks the screen says are written nowhere
};

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

Files runWith(const std::string& folder, const std::pair<std::string, std::string>& fault) {
    tests_support::writeFile(folder + "/class.nam", platform::charset::fromUtf8(ROSTER));
    tests_support::writeFile(folder + "/out.res", platform::charset::fromUtf8(RESULTS));
    const std::string journal = tests_runner::journalPath(folder);
    for (const std::string& left : {folder + "/unprinted.res", journal, journal + ".bad"})
        std::remove(left.c_str());
    const tests_support::Outcome run = tests_runner::runQuizrun(folder, SESSION, {}, {fault});
    const std::string where = fault.first + "=" + fault.second;
    EXPECT_EQ(run.exitCode, 0) << where << run.errors;
    EXPECT_NE(run.output.find("║   12│Иванов И. 9Б"), std::string::npos) << where;
    EXPECT_NE(run.output.find("║   77│Волков В. 9Б"), std::string::npos) << where;
    const std::string unprinted = folder + "/unprinted.res";
    return {tests_runner::readCp866(folder + "/class.nam"),
            tests_runner::readCp866(folder + "/out.res"),
            tests_support::fileExists(unprinted) ? tests_runner::readCp866(unprinted) : "",
            count(run.output, NOWHERE)};
}

// The whole blocks after what the file held before (nothing, for unprinted.res); the
// file ends with one Ctrl-Z, or is as it was.
int wholeBlocks(const std::string& file, const std::string& before, const std::string& where) {
    if (file == before) return 0;
    EXPECT_TRUE(file.starts_with(before.substr(0, before.size() - 1))) << where;
    EXPECT_TRUE(file.ends_with("╝\r\n\x1A")) << where;
    EXPECT_EQ(std::count(file.begin(), file.end(), '\x1A'), 1) << where;
    EXPECT_EQ(count(file, "╔"), count(file, "╝")) << where;
    return count(file, "╔");
}

TEST(WriteFaults, EveryFailedCallLeavesRosterAndResultsWholeAndEveryBlockKept) {
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(3));
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 1", "Persons class.nam",
                                "Output out.res", "Show-Yes 1"}));
    // The configuration's close, then write, commit and close of the roster line and of
    // each block, and of unprinted.res (created first) when a block goes there; and each
    // student's answer journal, written twice (create, write, commit, close, rename,
    // commit the folder) and removed.
    constexpr int JOURNAL_CALLS = 2 * 6 + 1;
    constexpr int CALLS = 1 + 3 * 3 + (4 + JOURNAL_CALLS) * STUDENTS;
    const char* const kinds[] = {"once", "for-good", "half"};
    std::vector<std::pair<std::string, std::string>> faults;
    for (int call = 1; call <= CALLS; ++call)
        for (const char* kind : kinds)
            faults.push_back({"QUIZ_FAIL_CALL", std::to_string(call) + ":" + kind});
    for (int write = 1; write <= 10; ++write)
        faults.push_back({"QUIZ_FAIL_WRITE", std::to_string(write)});
    for (const auto& fault : faults) {
        const std::string where = fault.first + "=" + fault.second;
        const Files files = runWith(folder, fault);
        EXPECT_TRUE(files.roster == ROSTER ||
                    files.roster == ROSTER.substr(0, ROSTER.size() - 1) + NEW_LINE)
            << where;
        const int inResults = wholeBlocks(files.results, RESULTS, where);
        const int kept = files.unprinted.empty() ? 0 : wholeBlocks(files.unprinted, "\x1A", where);
        // A disk lost for good after a block's write may keep it in out.res all the same.
        EXPECT_GE(inResults + kept + files.nowhere, STUDENTS) << where;
        EXPECT_LE(inResults + kept, STUDENTS) << where;
        const bool lasting = fault.second.ends_with("for-good") || fault.first == "QUIZ_FAIL_WRITE";
        if (!lasting) {
            EXPECT_EQ(inResults + kept, STUDENTS) << where;
            EXPECT_EQ(files.nowhere, 0) << where;
        }
    }
}

}  // namespace
