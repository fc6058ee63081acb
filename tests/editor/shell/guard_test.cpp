// The unsaved-changes guard on the quit path: its three buttons, Esc, and a save that
// is cancelled or fails.
#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

// Loads the only task of quiz_lib.qzl and deletes it there, which leaves the task in
// memory unsaved; then leaves the File menu and asks to quit.
constexpr const char* UNSAVED_THEN_QUIT =
    "key Enter Enter Enter\n"  // File menu, Чтение, the offered name
    "key Down Down Enter\n"    // Удалить
    "key Esc Esc\n";           // back to the bar, Esc on the bar: the guard
// From the bar with Выход highlighted: quit again and drop the task.
constexpr const char* QUIT_DISCARDING = "key Esc\nsnap guard-again.png\nkey Right Enter\n";

const LineBytes LINE{100, 150, 14, "Проверка ╔═╗"_cp866};

class Guard : public testing::Test {
   protected:
    void SetUp() override {
        folder = newFolder();
        tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({linesRecord({LINE})}));
    }
    EditorRun run(const std::string& answer) {
        return runEditor(folder, std::string(UNSAVED_THEN_QUIT) + "snap guard.png\n" + answer);
    }
    std::string folder;
};

bool guardShown(const tests_support::Image& snap) {
    // The message box is centred; the buttons' row starts at (72, 116).
    return snap.width == 640 && countColour(snap, RED, 300, 160, 340, 190) > 0 &&
           countColour(snap, RED, 72, 116, 90, 125) > 0;
}

std::string emptyLibrary() {
    return libraryOf({});
}

TEST_F(Guard, DiscardEndsTheProgram) {
    const EditorRun r = run("key Right Enter\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_TRUE(guardShown(r.snap("guard.png")));
    EXPECT_EQ(r.file("quiz_lib.qzl"), emptyLibrary());
}

TEST_F(Guard, SaveAppendsTheTaskAndEnds) {
    // Сохранить, Enter at the warning that the task has no frame, the offered name.
    const EditorRun r = run("key Enter Enter\nkey Enter\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(r.file("quiz_lib.qzl"), libraryOf({linesRecord({LINE})}));
}

TEST_F(Guard, ContinueAndEscGoBackToAClearedScreenWithTheTask) {
    for (const char* answer : {"key Right Right Enter\n", "key Esc\n"}) {
        SetUp();
        const EditorRun r = run(std::string(answer) + "snap back.png\n" + QUIT_DISCARDING);
        EXPECT_EQ(r.outcome.exitCode, 255) << answer << r.outcome.errors;
        const tests_support::Image back = r.snap("back.png");
        // The start screen is gone: nothing but the task's yellow line and the bar.
        EXPECT_EQ(countColour(back, WHITE, 0, 40, 639, 140), 0) << answer;
        EXPECT_GT(countColour(back, YELLOW, 100, 151, 200, 164), 20) << answer;
        EXPECT_TRUE(guardShown(r.snap("guard-again.png"))) << answer;
        EXPECT_EQ(r.file("quiz_lib.qzl"), emptyLibrary()) << answer;
    }
}

TEST_F(Guard, CancelledOrFailedSaveKeepsTheTaskUnsaved) {
    const std::string notALibrary = std::string("\1\0\0\0", 4);
    tests_support::writeFile(folder + "/bad.qzl", notALibrary);
    const char* saves[] = {
        "key Enter\nkey Esc\n",        // the no-frame warning left with Esc
        "key Enter Enter\nkey Esc\n",  // prompt left with Esc
        ("key Enter Enter\nkey Home\ntype bad.qzl\nkey Del Del Del Del Del Del Del Del Del Del "
         "Del Del\nkey Enter\nsnap refused.png\nkey Esc\n"),  // not a library
    };
    for (const char* save : saves) {
        const EditorRun r = run(std::string(save) + QUIT_DISCARDING);
        EXPECT_EQ(r.outcome.exitCode, 255) << save << r.outcome.errors;
        EXPECT_TRUE(guardShown(r.snap("guard-again.png"))) << save;
        EXPECT_EQ(r.file("bad.qzl"), notALibrary);
        EXPECT_EQ(r.file("quiz_lib.qzl"), emptyLibrary()) << save;
        SetUp();
        tests_support::writeFile(folder + "/bad.qzl", notALibrary);
    }
}

}  // namespace
}  // namespace tests_editor_shell
