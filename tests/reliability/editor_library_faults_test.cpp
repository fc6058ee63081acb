// The editor's Save and Delete on a library, and its recovery save on a hang-up, with
// the program killed before each file call it makes and with each call failing once,
// for good or half-way, and the recovery save also killed at random moments: the
// library is byte for byte the one before or the one a clean run leaves, and the editor
// never crashes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "tests/runner/runner_scenario.h"
#include "tests/support/scenario.h"

namespace {

constexpr int KILLED = 128 + 9;  // the shell's code for a program ended by SIGKILL
constexpr int QUIT = 255;
constexpr int SCRIPT_ENDED = 124;  // a message box or the guard still waiting

struct Command {
    const char* name;
    const char* script;
    int tasksAfter;
    const char* library = "quiz_lib.qzl";  // the one it changes
};

// Load takes task 1 of quiz_lib.qzl (the name offered), then the command, then quit.
// Save in place first switches the display to 640 x 200, so that the record changes.
const Command COMMANDS[] = {
    {"Save as a new task",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Enter Enter\nkey Right Enter\nkey Esc Esc\n",
     4},
    {"Save in place of task 1",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Down Down Enter\nkey Up Enter\n"
     "key Up Up Enter Enter\nkey Enter\nkey Esc Esc\n",
     3},
    // A line added in Текст, then SIGHUP: the recovery library (the same three tasks
    // before) gets the task.
    {"Recovery save", "key Right Right Enter\nkey Enter\ntype x\nkey Enter\nsignal HUP\n", 4,
     "quizsmth-recovered.qzl"},
    {"Delete",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Down Enter\nkey Esc Esc\nkey Right Enter\n",
     2},
};

class EditorLibraryFaults : public testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/quiz_lib.qzl", tests_runner::plainTasks(3));
        before = tests_support::readFile(folder + "/quiz_lib.qzl");
    }

    tests_support::Outcome runEditor(const Command& command,
                                     std::vector<std::pair<std::string, std::string>> env) {
        tests_support::writeFile(folder + "/quiz_lib.qzl", before);
        tests_support::writeFile(folder + "/" + command.library, before);
        // A recovery's note, shown at the next start, would take that run's first key.
        std::remove((folder + "/quizsmth-recovered.new").c_str());
        return tests_support::run({QUIZSMTH_PATH, folder, command.script, {}, std::move(env)});
    }

    std::string library(const Command& command) const {
        return tests_support::readFile(folder + "/" + command.library);
    }

    std::string folder;
    std::string before;
};

TEST_F(EditorLibraryFaults, AKillAtAnyFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        const tests_support::Outcome clean = runEditor(command, {});
        ASSERT_EQ(clean.exitCode, QUIT) << command.name << clean.errors;
        const std::string after = library(command);
        ASSERT_NE(after, before) << command.name;
        ASSERT_EQ(after[2], command.tasksAfter) << command.name;  // the count's low byte
        int calls = 0;
        bool changed = false;
        for (int n = 1; n < 100; ++n) {
            const tests_support::Outcome killed =
                runEditor(command, {{"QUIZ_KILL_CALL", std::to_string(n)}});
            if (killed.exitCode == QUIT) break;
            ASSERT_EQ(killed.exitCode, KILLED) << command.name << ", call " << n;
            const std::string now = library(command);
            EXPECT_TRUE(now == before || now == after) << command.name << ", call " << n;
            EXPECT_FALSE(changed && now == before) << command.name << ", call " << n;
            changed = changed || now == after;
            calls = n;
        }
        EXPECT_GE(calls, 5) << command.name << ": create, writes, commit, close, rename";
        EXPECT_TRUE(changed) << command.name << ": killed after the rename";
        EXPECT_EQ(library(command), after) << command.name << ": the run past the last call";
    }
}

TEST_F(EditorLibraryFaults, AFailingFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        runEditor(command, {});
        const std::string after = library(command);
        for (const char* kind : {":once", ":for-good", ":half"}) {
            for (int n = 1; n <= 12; ++n) {
                const std::string fault = std::to_string(n) + kind;
                const tests_support::Outcome run = runEditor(command, {{"QUIZ_FAIL_CALL", fault}});
                EXPECT_TRUE(run.exitCode == QUIT || run.exitCode == SCRIPT_ENDED)
                    << command.name << ", " << fault << ": exit " << run.exitCode << run.errors;
                const std::string now = library(command);
                EXPECT_TRUE(now == before || now == after) << command.name << ", " << fault;
            }
        }
    }
}

// Starts the editor headless in folder on the script; its process id.
pid_t startEditor(const std::string& folder, const std::string& script) {
    tests_support::writeFile(folder + "/.script", script);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    setenv("QUIZ_VIDEO", "headless", 1);
    setenv("QUIZ_SCRIPT", ".script", 1);
    execl(QUIZSMTH_PATH, QUIZSMTH_PATH, static_cast<char*>(nullptr));
    _exit(127);
}

// Microseconds from the start until the editor ends on its own (the least of three),
// each run on the library before.
long runTimeUs(const std::string& folder, const std::string& script, const std::string& before) {
    long least = 0;
    for (int i = 0; i < 3; ++i) {
        tests_support::writeFile(folder + "/quizsmth-recovered.qzl", before);
        const auto begun = std::chrono::steady_clock::now();
        waitpid(startEditor(folder, script), nullptr, 0);
        const auto took = std::chrono::steady_clock::now() - begun;
        const long us = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
        least = i == 0 ? us : std::min(least, us);
    }
    return least;
}

TEST(RecoveryKills, AKillAtARandomMomentOfTheRecoverySaveLeavesTheOldOrTheNewLibrary) {
    // A large recovery library, so that its copy takes a while; the kills fall between
    // the hang-up's signal and the end of the run.
    const std::string folder = tests_runner::testFolder();
    const std::string path = folder + "/quizsmth-recovered.qzl";
    tests_runner::makeLibrary(path, tests_runner::plainTasks(1000));
    const std::string before = tests_support::readFile(path);
    const std::string edit = "key Right Right Enter\nkey Enter\ntype x\nkey Enter\n";
    const long toSignalUs = runTimeUs(folder, edit + "kill\n", before);
    const long wholeUs = runTimeUs(folder, edit + "signal HUP\n", before);
    const std::string after = tests_support::readFile(path);
    ASSERT_GT(after.size(), before.size());

    const uint32_t seed = 15;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delayUs(toSignalUs * 9 / 10, wholeUs * 11 / 10);
    int old = 0, changed = 0;
    for (int run = 0; run < 40; ++run) {
        tests_support::writeFile(path, before);
        const long delay = delayUs(random);
        const pid_t pid = startEditor(folder, edit + "signal HUP\n");
        usleep(static_cast<useconds_t>(delay));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string now = tests_support::readFile(path);
        EXPECT_TRUE(now == before || now == after)
            << "killed after " << delay << " us (seed " << seed << "): " << now.size() << " bytes";
        old += now == before;
        changed += now == after;
    }
    std::printf("recovery kills from %ld to %ld us: %d left the old library, %d the new one\n",
                toSignalUs, wholeUs, old, changed);
}

}  // namespace
