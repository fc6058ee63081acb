// The Frames submenu through key scripts: new frames on top of the last, moves and
// sizes held inside the screen, Esc undoing a move, and the correct frame.
#include <gtest/gtest.h>

#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;

EditorRun runFrames(const std::string& steps) {
    return tests_editor_shell::runEditor(tests_editor_shell::newFolder(),
                                         openSubmenu(BAR_ANSW) + steps + saveAndQuit(BAR_ANSW));
}

void expectFrame(const library::AnswerFrame& frame, int width, int height, int x, int y) {
    EXPECT_EQ(frame.width, width);
    EXPECT_EQ(frame.height, height);
    EXPECT_EQ(frame.x, x);
    EXPECT_EQ(frame.y, y);
}

TEST(FrameTools, FramesAreSizedAndMovedUpToTheScreensEdgesAndAddedOnTopOfTheLast) {
    // A frame made 100 wide reaches x = 538 but not 539 and y = 338 but not 339, and
    // then cannot grow; the next frame lies on it; a move of that one left with Esc changes
    // nothing.
    const EditorRun r = runFrames(
        "key Enter\n"       // Добавить
        "key Down Enter\n"  // Размер
        "key Ctrl+PgDn Right Right Grey- Right Grey- Right Grey- Grey- Right Enter\n"
        "key Down Down Enter\n"  // Переместить
        "key Ctrl+PgDn Grey+ Right Right Right Right Right Right Right Right\n"
        "key Grey- Grey- Right Grey- Right Grey- Grey- Right Grey- Right\n"
        "key Ctrl+PgDn Grey+ Down Down Down Down Down\n"
        "key Grey- Down Grey- Down Grey- Down Grey- Down Grey- Down Grey- Down\n"
        "snap moved.png\nkey Enter\n"
        "key Enter\nkey Right Down PgDn Enter\n"  // Размер: every growth refused
        "key Up Enter\n"                          // Добавить
        "key Enter\nkey Left Up Home Esc\n");     // Переместить, Esc
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.frameCount, 2);
    expectFrame(saved.view.frames[0], 100, 10, 538, 338);
    expectFrame(saved.view.frames[1], 100, 10, 538, 338);
    EXPECT_EQ(saved.view.correctFrame, 0);
    const tests_support::Image moved = r.snap("moved.png");
    const int outline = 101 * 11 - tests_editor_shell::countColour(moved, tests_editor_shell::BLACK,
                                                                   538, 338, 638, 348);
    EXPECT_GT(outline, 20) << "the frame marches while it is moved";
}

TEST(FrameTools, TheCorrectFrameIsMarkedKeptByEscAndKeepsItsNumberAfterADeletion) {
    // Four frames at x = 0, 32, 64, 96; frame 2 is marked, a second marking is left with
    // Esc, frame 0 is chosen and deleted: correctFrame stays 2, now the frame at 96.
    const EditorRun r = runFrames(
        "key Enter\n"
        "key Up Up Up Enter\nkey Enter\nkey Ctrl+PgDn Right Enter\n"
        "key Up Up Up Up Enter\nkey Enter\nkey Right Enter\n"
        "key Up Up Up Up Enter\nkey Enter\nkey Right Enter\n"
        "key Down Enter\nkey Right Right Enter\n"         // Верный ответ: frame 2
        "key Down Down Down Down Enter\nkey Right Esc\n"  // again, left with Esc
        "key Enter\nkey Right Enter\n"                    // Выбрать: from 3 to 0
        "key Up Enter\n");                                // Стереть
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.frameCount, 3);
    expectFrame(saved.view.frames[0], 10, 10, 32, 0);
    expectFrame(saved.view.frames[1], 10, 10, 64, 0);
    expectFrame(saved.view.frames[2], 10, 10, 96, 0);
    EXPECT_EQ(saved.view.correctFrame, 2);
}

TEST(FrameTools, ADeletionThatLeavesTheCorrectNumberPastTheFramesFollowsTheFrames) {
    // Frames at x = 0 and 32, frame 1 marked correct. Deleting frame 0 keeps the frame at
    // 32 correct, now as frame 0; deleting the correct frame 1 makes frame 0 correct.
    const std::string twoFramesSecondCorrect =
        "key Enter\n"
        "key Up Up Up Enter\nkey Enter\nkey Ctrl+PgDn Right Enter\n"
        "key Down Enter\nkey Right Enter\n";  // Верный ответ: frame 1
    const struct {
        const char* what;
        const char* steps;
        int16_t leftX;  // x of the frame that is left
    } cases[] = {
        {"frame 0 deleted", "key Enter\nkey Right Enter\nkey Up Enter\n", 32},
        {"the correct frame deleted", "key Down Enter\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EditorRun r = runFrames(twoFramesSecondCorrect + c.steps);
        const SavedTask saved = savedTaskOf(r);
        ASSERT_TRUE(saved.valid);
        ASSERT_EQ(saved.view.frameCount, 1);
        EXPECT_EQ(saved.view.frames[0].x, c.leftX);
        EXPECT_EQ(saved.view.correctFrame, 0);
    }
}

}  // namespace
}  // namespace tests_editor_tools
