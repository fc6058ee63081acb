// Power cuts at random moments: runners are killed (SIGKILL) after a random real delay
// within the time a whole run takes, over many runs of a three-task test. After each,
// the journal is absent or whole and holds at least every answer the runner said it had
// journaled; the next run resumes from it and writes the block an uninterrupted run
// writes, once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "tests/reliability/long_runs.h"
#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

using Clock = std::chrono::steady_clock;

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
        if (name == "out.res" || name == "events.log" || name.starts_with("quizrun.jnl") ||
            entry.path().extension() == ".TMP")
            std::filesystem::remove(entry.path());
    }
}

TEST(JournalKills, NoKillTearsTheJournalOrLosesAnAnswer) {
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeClassroom(folder);
    // The shortest of three whole runs: one slowed down by a busy machine would put most
    // kills after the end of the test.
    auto runUs = std::chrono::microseconds::max();
    std::string uninterrupted;
    for (int calibration = 0; calibration < 3; ++calibration) {
        clearFolder(folder);
        const Clock::time_point begun = Clock::now();
        ASSERT_EQ(tests_runner::runQuizrun(folder, tests_runner::wholeSession()).exitCode, 0);
        runUs = std::min(
            runUs, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun));
        uninterrupted = tests_support::readFile(folder + "/out.res");
        ASSERT_EQ(tests_runner::blocksIn(folder), 1);
    }

    const uint32_t seed = 18;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delayUs(0, runUs.count());
    const int runs = tests_reliability::count(100, 1000);
    int killedWithJournal = 0;
    static runner::JournalRecord journal;
    for (int run = 0; run < runs; ++run) {
        clearFolder(folder);
        const long delay = delayUs(random);
        const std::string where = "run " + std::to_string(run) + ", killed after " +
                                  std::to_string(delay) + " us (seed " + std::to_string(seed) + ")";
        const pid_t pid = startRunner(folder, tests_runner::wholeSession());
        usleep(static_cast<useconds_t>(delay));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const bool journalLeft = tests_support::fileExists(folder + "/quizrun.jnl");
        const bool whole = journalLeft && tests_runner::journalIn(folder, &journal);
        EXPECT_EQ(whole, journalLeft) << where << ": a torn journal";
        const int journaled = answersJournaled(folder);
        if (tests_runner::blocksIn(folder) == 0 && journaled >= 0) {
            EXPECT_TRUE(whole) << where << ": the journal of " << journaled << " answers is gone";
            if (whole) {
                EXPECT_GE(journal.answered, journaled) << where << ": an answer lost";
            }
        }
        if (whole) ++killedWithJournal;
        const tests_support::Outcome finished =
            tests_runner::runQuizrun(folder, tests_runner::finishing(folder));
        EXPECT_EQ(finished.exitCode, 0) << where << finished.output;
        EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted) << where;
    }
    EXPECT_GT(killedWithJournal, runs / 10) << "the kills should often find a test in progress";
}

}  // namespace
