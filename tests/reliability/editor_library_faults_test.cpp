// The editor's Save and Delete on a library, with the program killed before each file
// call it makes and with each call failing once, for good or half-way: the library is
// byte for byte the one before or the one a clean run leaves, and the editor never
// crashes.
#include <gtest/gtest.h>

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
    {"Delete",
     "key Enter Enter Enter\nkey Esc Enter\nkey Down Down Enter\nkey Esc Esc\nkey Right Enter\n",
     2},
};

class EditorLibraryFaults : public testing::Test {
   protected:
    void SetUp() override {
        folder = runnertest::testFolder();
        runnertest::makeLibrary(folder + "/quiz_lib.qzl", runnertest::plainTasks(3));
        before = library();
    }

    scenario::Outcome runEditor(const Command& command,
                                std::vector<std::pair<std::string, std::string>> env) {
        scenario::writeFile(folder + "/quiz_lib.qzl", before);
        return scenario::run({QUIZSMTH_PATH, folder, command.script, {}, std::move(env)});
    }

    std::string library() const { return scenario::readFile(folder + "/quiz_lib.qzl"); }

    std::string folder;
    std::string before;
};

TEST_F(EditorLibraryFaults, AKillAtAnyFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        const scenario::Outcome clean = runEditor(command, {});
        ASSERT_EQ(clean.exitCode, QUIT) << command.name << clean.errors;
        const std::string after = library();
        ASSERT_NE(after, before) << command.name;
        ASSERT_EQ(after[2], command.tasksAfter) << command.name;  // the count's low byte
        int calls = 0;
        bool changed = false;
        for (int n = 1; n < 100; ++n) {
            const scenario::Outcome killed =
                runEditor(command, {{"QUIZ_KILL_CALL", std::to_string(n)}});
            if (killed.exitCode == QUIT) break;
            ASSERT_EQ(killed.exitCode, KILLED) << command.name << ", call " << n;
            const std::string now = library();
            EXPECT_TRUE(now == before || now == after) << command.name << ", call " << n;
            EXPECT_FALSE(changed && now == before) << command.name << ", call " << n;
            changed = changed || now == after;
            calls = n;
        }
        EXPECT_GE(calls, 5) << command.name << ": create, writes, commit, close, rename";
        EXPECT_TRUE(changed) << command.name << ": killed after the rename";
        EXPECT_EQ(library(), after) << command.name << ": the run past the last call";
    }
}

TEST_F(EditorLibraryFaults, AFailingFileCallLeavesTheOldOrTheNewLibrary) {
    for (const Command& command : COMMANDS) {
        runEditor(command, {});
        const std::string after = library();
        for (const char* kind : {":once", ":for-good", ":half"}) {
            for (int n = 1; n <= 12; ++n) {
                const std::string fault = std::to_string(n) + kind;
                const scenario::Outcome run = runEditor(command, {{"QUIZ_FAIL_CALL", fault}});
                EXPECT_TRUE(run.exitCode == QUIT || run.exitCode == SCRIPT_ENDED)
                    << command.name << ", " << fault << ": exit " << run.exitCode << run.errors;
                const std::string now = library();
                EXPECT_TRUE(now == before || now == after) << command.name << ", " << fault;
            }
        }
    }
}

}  // namespace
