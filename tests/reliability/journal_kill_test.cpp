// Power cuts at random moments: runners are killed (SIGKILL) after a random real delay
// within the time a three-task test takes from its first journal, over many runs. After
// each, the journal is absent or whole and holds at least every answer the runner said
// it had journaled; the next run resumes from it and writes the block an uninterrupted
// run writes, once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/reliability/kill_timing.h"
#include "tests/reliability/long_runs.h"
#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

// Starts quizrun in folder on the script, logging to events.log; its process id.
pid_t startRunner(const std::string& folder, const std::string& script) {
    tests_support::writeFile(folder + "/.script", script);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "w", stdout) ||
        !std::freopen("/dev/null", "w", stderr))
        _exit(127);
    setenv("QUIZ_VIDEO", "headless", 1);
    setenv("QUIZ_SCRIPT", ".script", 1);
    setenv("QUIZ_SEED", "7", 1);
    setenv("QUIZ_LOG", "events.log", 1);
    execl(QUIZRUN_PATH, QUIZRUN_PATH, static_cast<char*>(nullptr));
    _exit(127);
}

// The most answers the run's log says were on the disk, -1 when none was.
int answersJournaled(const std::string& folder) {
    std::istringstream log(tests_support::readFile(folder + "/events.log"));
    int most = -1;
    for (std::string line; std::getline(log, line);) {
        int answers = 0;
        if (std::sscanf(line.c_str(), "journal %d", &answers) == 1) most = std::max(most, answers);
    }
    return most;
}

void clearFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "out.res" || name == "events.log" || name.starts_with("quizrun-") ||
            entry.path().extension() == ".TMP")
            std::filesystem::remove(entry.path());
    }
}

TEST(JournalKills, NoKillTearsTheJournalOrLosesAnAnswer) {
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeClassroom(folder);
    clearFolder(folder);
    ASSERT_EQ(tests_runner::runQuizrun(folder, tests_runner::wholeSession()).exitCode, 0);
    const std::string uninterrupted = tests_support::readFile(folder + "/out.res");
    ASSERT_EQ(tests_runner::blocksIn(folder), 1);
    // The kills fall after the first journal is on the disk, within the time the rest
    // of the test takes.
    const tests_reliability::MarkedRun test{
        [&] { return startRunner(folder, tests_runner::wholeSession()); },
        [&] { clearFolder(folder); }, folder + "/events.log", "journal 0"};
    const uint32_t seed = 18;
    const int wanted = tests_reliability::count(100, 1000);
    int killedWithJournal = 0;
    static library::JournalRecord journal;
    const tests_reliability::RandomKills kills = tests_reliability::killAtRandomMoments(
        test, seed, wanted, [&](long delayUs, tests_reliability::Landing) {
            const std::string where = "killed " + std::to_string(delayUs) +
                                      " us after the first journal (seed " + std::to_string(seed) +
                                      ")";
            const std::string path = tests_runner::journalPath(folder);
            const bool journalLeft = tests_support::fileExists(path);
            const bool whole = journalLeft && tests_runner::journalWhole(path, &journal);
            EXPECT_EQ(whole, journalLeft) << where << ": a torn journal";
            const bool testLeft = whole && journal.state == library::JournalState::TESTING;
            const int journaled = answersJournaled(folder);
            if (tests_runner::blocksIn(folder) == 0 && journaled >= 0) {
                EXPECT_TRUE(testLeft)
                    << where << ": the journal of " << journaled << " answers is gone";
                if (testLeft) {
                    EXPECT_GE(journal.answered, journaled) << where << ": an answer lost";
                }
            }
            if (testLeft) ++killedWithJournal;
            const tests_support::Outcome finished =
                tests_runner::runQuizrun(folder, tests_runner::finishing(folder));
            EXPECT_EQ(finished.exitCode, 0) << where << finished.output;
            EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted) << where;
        });
    ASSERT_GE(kills.partUs, 0) << "no journal in the log, or no end after it";
    std::printf(
        "a test of %ld us from its first journal killed at random: %d of %d kills inside "
        "it, %d found a journal\n",
        kills.partUs, kills.inside, kills.runs, killedWithJournal);
    EXPECT_EQ(kills.inside, wanted) << "the kills should fall inside the test";
    // The part runs on past the test to the program's exit: the farewell, and under the
    // sanitizers their leak check at exit, which takes half the part there.
    EXPECT_GE(killedWithJournal, wanted / 4) << "the kills should often find a test in progress";
}

}  // namespace
