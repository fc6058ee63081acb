// The editor's Save and Delete on a library, and its recovery save on a hang-up, with
// the program killed before each file call it makes and with each call failing once,
// for good or half-way, and a long recovery save also killed at random moments: the
// library is byte for byte the one before or the one a clean run leaves, and the editor
// never crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "library/task.h"
#include "tests/editor/shell/task_bytes.h"
#include "tests/reliability/kill_timing.h"
#include "tests/runner/runner_scenario.h"
#include "tests/support/scenario.h"

namespace {

constexpr int KILLED = 128 + 9;  // the shell's code for a program ended by SIGKILL
constexpr int QUIT = 255;
constexpr int SCRIPT_ENDED = 124;  // a message box or the guard still waiting

struct Command {
    const char* name;
    const char* script;
    int taskChange;                        // tasks added (or removed: below 0)
    const char* library = "quiz_lib.qzl";  // the one it changes
};

// Load takes task 1 of quiz_lib.qzl (the name offered), then the command, then quit.
// Save in place first switches the display to 640 x 200, so that the record changes.
const Command COMMANDS[] = {
    {"Save as a new task",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Enter Enter\nkey Right Enter\nkey Esc Esc\n",
     1},
    {"Save in place of task 1",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Down Down Enter\nkey Up Enter\n"
     "key Up Up Enter Enter\nkey Enter\nkey Esc Esc\n",
     0},
    // A line added in Текст, then SIGHUP: the recovery library (the same tasks as
    // quiz_lib.qzl before) gets the task.
    {"Recovery save", "key Right Right Enter\nkey Enter\ntype x\nkey Enter\nsignal HUP\n", 1,
     "quizsmth-recovered.qzl"},
    {"Delete",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Down Enter\nkey Esc Esc\nkey Right Enter\n",
     -1},
};
const Command& RECOVERY = COMMANDS[2];

int taskCount(const std::string& library) {
    return library.size() < 4
               ? -1
               : static_cast<uint8_t>(library[2]) | static_cast<uint8_t>(library[3]) << 8;
}

// 1500 tasks of 32 whole lines of Ж (0x86 in CP866): 4 MiB, which the recovery save
// copies in several 1 MiB steps, over some milliseconds.
std::string longLibrary() {
    const std::vector<tests_editor_shell::LineBytes> lines(
        library::MAX_LINES, {8, 100, 15, std::string(library::MAX_LINE_CHARS, '\x86')});
    return tests_editor_shell::libraryOf(
        std::vector<std::string>(1500, tests_editor_shell::linesRecord(lines)));
}

// Starts the editor headless in folder on the script, logging to events.log; its
// process id.
pid_t startEditor(const std::string& folder, const std::string& script) {
    tests_support::writeFile(folder + "/.script", script);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    setenv("QUIZ_VIDEO", "headless", 1);
    setenv("QUIZ_SCRIPT", ".script", 1);
    setenv("QUIZ_LOG", "events.log", 1);
    execl(QUIZSMTH_PATH, QUIZSMTH_PATH, static_cast<char*>(nullptr));
    _exit(127);
}

class EditorLibraryFaults : public testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/quiz_lib.qzl", tests_runner::plainTasks(3));
        before = tests_support::readFile(folder + "/quiz_lib.qzl");
    }

    // The library the command changes as it was before, and no recovery note due (it
    // would take the run's first key at the start).
    void prepare(const Command& command) {
        tests_support::writeFile(folder + "/" + command.library, before);
        std::remove((folder + "/quizsmth-recovered.new").c_str());
    }

    tests_support::Outcome runEditor(const Command& command,
                                     std::vector<std::pair<std::string, std::string>> env) {
        prepare(command);
        return tests_support::run({QUIZSMTH_PATH, folder, command.script, {}, std::move(env)});
    }

    std::string library(const Command& command) const {
        return tests_support::readFile(folder + "/" + command.library);
    }

    // What a clean run of the command leaves.
    std::string cleanRun(const Command& command) {
        const tests_support::Outcome clean = runEditor(command, {});
        EXPECT_EQ(clean.exitCode, QUIT) << command.name << clean.errors;
        const std::string after = library(command);
        EXPECT_NE(after, before) << command.name;
        EXPECT_EQ(taskCount(after), taskCount(before) + command.taskChange) << command.name;
        return after;
    }

    struct KillsAtCalls {
        int leftOld = 0;  // kills that left the library before
        int leftNew = 0;  // kills that left the library a clean run leaves
    };

    // The command killed at each of its file calls in turn, until a run gets past the
    // last: each kill leaves the library before or after, and once after, never before.
    KillsAtCalls killAtEachCall(const Command& command) {
        const std::string after = cleanRun(command);
        KillsAtCalls kills;
        for (int n = 1; n < 100; ++n) {
            const tests_support::Outcome killed =
                runEditor(command, {{"QUIZ_KILL_CALL", std::to_string(n)}});
            if (killed.exitCode == QUIT) break;
            EXPECT_EQ(killed.exitCode, KILLED) << command.name << ", call " << n;
            const std::string now = library(command);
            EXPECT_TRUE(now == before || now == after) << command.name << ", call " << n;
            EXPECT_FALSE(kills.leftNew > 0 && now == before) << command.name << ", call " << n;
            kills.leftOld += now == before;
            kills.leftNew += now == after;
        }
        EXPECT_EQ(library(command), after) << command.name << ": the run past the last call";
        std::printf("%s, killed at each file call: %d left the old library, %d the new one\n",
                    command.name, kills.leftOld, kills.leftNew);
        return kills;
    }

    std::string folder;
    std::string before;
};

TEST_F(EditorLibraryFaults, AKillAtAnyFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        const KillsAtCalls kills = killAtEachCall(command);
        EXPECT_GE(kills.leftOld, 5) << command.name << ": create, write, commit, close, rename";
        EXPECT_GT(kills.leftNew, 0) << command.name << ": killed after the rename";
    }
}

TEST_F(EditorLibraryFaults, AKillAtAnyFileCallOfALongRecoverySaveLeavesTheOldOrTheNewLibrary) {
    before = longLibrary();
    const KillsAtCalls kills = killAtEachCall(RECOVERY);
    EXPECT_GE(kills.leftOld, 8) << "create, the copy's four 1 MiB writes, commit, close, rename";
    EXPECT_GT(kills.leftNew, 0) << "killed after the rename";
}

TEST_F(EditorLibraryFaults, AFailingFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        const std::string after = cleanRun(command);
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

TEST_F(EditorLibraryFaults, AKillAtARandomMomentOfALongRecoverySaveLeavesTheOldOrTheNewLibrary) {
    // The kills fall after the hang-up's line in the log, within the time the save
    // takes from there.
    before = longLibrary();
    const std::string after = cleanRun(RECOVERY);
    const tests_reliability::MarkedRun save{[&] { return startEditor(folder, RECOVERY.script); },
                                            [&] { prepare(RECOVERY); }, folder + "/events.log",
                                            "hang-up SIGHUP"};
    const uint32_t seed = 15;
    const int wanted = 40;
    int old = 0, changed = 0;  // kills inside the save that left the library before or after
    const tests_reliability::RandomKills kills = tests_reliability::killAtRandomMoments(
        save, seed, wanted, [&](long delayUs, tests_reliability::Landing landing) {
            const std::string now = library(RECOVERY);
            EXPECT_TRUE(now == before || now == after)
                << "killed " << delayUs << " us after the hang-up (seed " << seed
                << "): " << now.size() << " bytes";
            if (landing != tests_reliability::Landing::INSIDE) return;
            old += now == before;
            changed += now == after;
        });
    ASSERT_GE(kills.partUs, 0) << "no hang-up in the log, or no end after it";
    std::printf(
        "recovery save of %ld us killed at random: %d of %d kills inside it, of which %d left "
        "the old library, %d the new one\n",
        kills.partUs, kills.inside, kills.runs, old, changed);
    EXPECT_EQ(kills.inside, wanted) << "the kills should fall inside the save";
}

}  // namespace
