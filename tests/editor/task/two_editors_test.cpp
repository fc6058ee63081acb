// Two editors, two real processes, on one library: a Replace or Delete after another
// editor changed the loaded task (or moved it to another number) says so and changes
// nothing; one after a change that left the loaded task where it was goes through; two
// Saves at the same moment into a large library both land.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

constexpr int QUIT = 255;

std::string task(int k) {
    return taskRecord(taskWithLine(k));
}

// The task with a line of text added on top of its last, as edit() leaves it.
std::string edited(TaskBytes bytes, const std::string& text) {
    LineBytes added = bytes.lines.back();
    added.text = text;
    bytes.lines.push_back(added);
    return taskRecord(bytes);
}
std::string edited(int k, const std::string& text) {
    return edited(taskWithLine(k), text);
}

// Load of task k (not the last: its key would stay for the File menu), ending in the
// File menu.
std::string load(int k) {
    std::string keys = "key Enter Enter Enter\n";
    for (int i = 0; i < k; ++i) keys += "key Esc\n";
    return keys + "key Enter\n";
}
// From the File menu: a line of text added in Текст, back on the bar.
std::string edit(const std::string& text) {
    return "key Esc Right Right Enter\nkey Enter\ntype " + text + "\nkey Enter\nkey Esc\n";
}
// From the bar: Запись into the library offered, in place of the loaded task or as a
// new one.
constexpr const char* REPLACE = "key Left Left Enter Down Enter\nkey Enter\nkey Enter\n";
constexpr const char* APPEND = "key Left Left Enter Down Enter\nkey Enter\nkey Right Enter\n";
// From the File menu just after a Load: Удалить.
constexpr const char* DELETE = "key Down Down Enter\n";
// The refusal's box, seen and closed.
constexpr const char* REFUSED = "snap refused.png\nkey Esc\n";
constexpr const char* QUIT_SAVED = "key Esc Esc\n";
constexpr const char* QUIT_DISCARDING = "key Esc Esc\nkey Right Enter\n";

// An editor run in the background in folder, with its own script and event log.
struct Background {
    pid_t pid = -1;
    std::string folder;
    std::string name;

    std::string log() const { return tests_support::readFile(folder + "/" + name + ".log"); }
};

Background start(const std::string& folder, const std::string& name, const std::string& script) {
    Background editor{-1, folder, name};
    tests_support::writeFile(folder + "/" + name + ".script", script);
    editor.pid = fork();
    if (editor.pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("QUIZ_VIDEO", "headless", 1);
        setenv("QUIZ_SCRIPT", (name + ".script").c_str(), 1);
        setenv("QUIZ_LOG", (name + ".log").c_str(), 1);
        setenv("XDG_STATE_HOME", (folder + "/.state").c_str(), 1);  // not the user's
        if (freopen((name + ".err").c_str(), "w", stderr) == nullptr ||
            freopen("/dev/null", "w", stdout) == nullptr)
            _exit(126);
        execl(QUIZSMTH_PATH, QUIZSMTH_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    return editor;
}

// Waits until the editor stands at its `await` of file (at most a minute).
bool reaches(const Background& editor, const std::string& file) {
    for (int i = 0; i < 6000; ++i) {
        if (editor.log().find("await " + file + "\n") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void release(const std::string& folder, const std::string& file) {
    tests_support::writeFile(folder + "/" + file, "");
}

int finish(const Background& editor) {
    int status = 0;
    waitpid(editor.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class TwoEditors : public testing::Test {
   protected:
    void SetUp() override {
        folder = newFolder();
        tests_support::writeFile(library(), libraryOf({task(0), task(1), task(2), task(3)}));
    }
    std::string library() const { return folder + "/quiz_lib.qzl"; }
    std::vector<std::string> records() const {
        return recordsOf(tests_support::readFile(library()));
    }
    std::string folder;
};

TEST_F(TwoEditors, AChangeOfTheLoadedTaskMadeMeanwhileIsSeenInEveryOrder) {
    // A loads task 2 and waits; B does its whole command; then A does its own.
    const struct {
        const char* what;
        std::string a;  // after A's Load and its wait
        std::string b;
        std::vector<std::string> records;
        bool aRefused;
    } cases[] = {
        {"B deletes task 0, A replaces task 2",
         edit("x") + REPLACE,
         load(0) + DELETE + QUIT_DISCARDING,
         {task(1), task(2), task(3)},
         true},
        {"B deletes task 0, A deletes task 2",
         DELETE,
         load(0) + DELETE + QUIT_DISCARDING,
         {task(1), task(2), task(3)},
         true},
        {"B replaces task 2, A replaces it",
         edit("x") + REPLACE,
         load(2) + edit("y") + REPLACE + QUIT_SAVED,
         {task(0), task(1), edited(2, "y"), task(3)},
         true},
        {"B replaces task 2, A deletes it",
         DELETE,
         load(2) + edit("y") + REPLACE + QUIT_SAVED,
         {task(0), task(1), edited(2, "y"), task(3)},
         true},
        {"B adds a task, A replaces task 2",
         edit("x") + REPLACE,
         load(0) + edit("y") + APPEND + QUIT_SAVED,
         {task(0), task(1), edited(2, "x"), task(3), edited(0, "y")},
         false},
        {"B replaces task 1, A deletes task 2",
         DELETE,
         load(1) + edit("y") + REPLACE + QUIT_SAVED,
         {task(0), edited(1, "y"), task(3)},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::string aEnd =
            c.aRefused ? std::string(REFUSED) + (c.a == DELETE ? QUIT_SAVED : QUIT_DISCARDING)
                       : std::string(c.a == DELETE ? QUIT_DISCARDING : QUIT_SAVED);
        const Background a = start(folder, "a", load(2) + "await go\n" + c.a + aEnd);
        ASSERT_TRUE(reaches(a, "go")) << tests_support::readFile(folder + "/a.err");
        const EditorRun b = runEditor(folder, c.b);
        EXPECT_EQ(b.outcome.exitCode, QUIT) << b.outcome.errors;
        release(folder, "go");
        EXPECT_EQ(finish(a), QUIT) << tests_support::readFile(folder + "/a.err");
        EXPECT_EQ(records(), c.records);
        if (c.aRefused) {
            const tests_support::Image box = tests_support::readPng(folder + "/refused.png");
            EXPECT_GT(countColour(box, RED, 150, 160, 490, 190), 500);
        }
    }
}

TEST_F(TwoEditors, AChangeMadeBeforeTheOtherLoadsIsBuiltOn) {
    // B deletes task 0 first; A then loads task 2 (the old task 3) and replaces it.
    const EditorRun b = runEditor(folder, load(0) + DELETE + QUIT_DISCARDING);
    EXPECT_EQ(b.outcome.exitCode, QUIT) << b.outcome.errors;
    const EditorRun a = runEditor(folder, load(1) + edit("x") + REPLACE + QUIT_SAVED);
    EXPECT_EQ(a.outcome.exitCode, QUIT) << a.outcome.errors;
    EXPECT_EQ(records(), (std::vector<std::string>{task(1), edited(2, "x"), task(3)}));
}

TEST_F(TwoEditors, TwoSavesAtOnceIntoALargeLibraryBothLand) {
    // A library of about 6 MB: each Save copies it whole, so the two overlap unless the
    // lock keeps them apart. Both stand at the name prompt's Enter until released.
    std::vector<TaskBytes> tasks;
    std::vector<std::string> big;
    for (int k = 0; k < 4; ++k) {
        tasks.push_back(taskWithLine(k));
        for (int i = 0; i < 30; ++i)  // one line short of full: the edit adds one
            tasks[k].lines.push_back(
                {0, static_cast<int16_t>(i * 10), 15, std::string(78, char('a' + k))});
        big.push_back(taskRecord(tasks[k]));
    }
    std::vector<std::string> records;
    while (records.size() * big[0].size() < 6u << 20) records.push_back(big[records.size() % 4]);
    const std::string save =
        "key Left Left Enter Down Enter\nawait go\nkey Enter\nkey Right Enter\n";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        folder = newFolder();
        tests_support::writeFile(library(), libraryOf(records));
        const Background a = start(folder, "a", load(0) + edit("x") + save + QUIT_SAVED);
        const Background b = start(folder, "b", load(1) + edit("y") + save + QUIT_SAVED);
        ASSERT_TRUE(reaches(a, "go") && reaches(b, "go"));
        release(folder, "go");
        EXPECT_EQ(finish(a), QUIT) << tests_support::readFile(folder + "/a.err");
        EXPECT_EQ(finish(b), QUIT) << tests_support::readFile(folder + "/b.err");
        const std::vector<std::string> after = this->records();
        ASSERT_EQ(after.size(), records.size() + 2);
        EXPECT_TRUE(std::equal(records.begin(), records.end(), after.begin()));
        const std::vector<std::string> added(after.end() - 2, after.end());
        EXPECT_EQ(std::count(added.begin(), added.end(), edited(tasks[0], "x")), 1);
        EXPECT_EQ(std::count(added.begin(), added.end(), edited(tasks[1], "y")), 1);
    }
}

}  // namespace
}  // namespace tests_editor_shell
