// The Frames submenu through key scripts: new frames on top of the last, moves and
// sizes held inside the screen, Esc undoing a move, and the correct frame.
#include <gtest/gtest.h>

#include "tests/editor/shell/task_bytes.h"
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

// Four frames at x = 0, 32, 64, 96, frame 2 (at 64) marked correct, a second marking
// left with Esc.
constexpr const char* FOUR_FRAMES_THIRD_CORRECT =
    "key Enter\n"
    "key Up Up Up Enter\nkey Enter\nkey Ctrl+PgDn Right Enter\n"
    "key Up Up Up Up Enter\nkey Enter\nkey Right Enter\n"
    "key Up Up Up Up Enter\nkey Enter\nkey Right Enter\n"
    "key Down Enter\nkey Right Right Enter\n"          // Верный ответ: frame 2
    "key Down Down Down Down Enter\nkey Right Esc\n";  // again, left with Esc

TEST(FrameTools, TheCorrectMarkStaysOnItsFrameWhenAnEarlierOneIsDeleted) {
    // Frame 0 is chosen and deleted: the frame at 64, now frame 1, is still the correct one.
    const EditorRun r = runFrames(std::string(FOUR_FRAMES_THIRD_CORRECT) +
                                  "key Enter\nkey Right Enter\n"  // Выбрать: from 3 to 0
                                  "key Up Enter\n");              // Стереть
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.frameCount, 3);
    expectFrame(saved.view.frames[0], 10, 10, 32, 0);
    expectFrame(saved.view.frames[1], 10, 10, 64, 0);
    expectFrame(saved.view.frames[2], 10, 10, 96, 0);
    EXPECT_EQ(saved.view.correctFrame, 1);
}

TEST(FrameTools, WithTheCorrectFrameDeletedNoneIsCorrectUntilOneIsMarked) {
    // Frame 2 itself deleted: Save refuses the task with its box, a marking left with Esc
    // marks none, and once the frame at 96 (now frame 2) is marked the task saves.
    const std::string deleteFrame2 = std::string(FOUR_FRAMES_THIRD_CORRECT) +
                                     "key Enter\nkey Left Enter\n"  // Выбрать: from 3 to 2
                                     "key Up Enter\n";              // Стереть
    // From Рамки to Запись; after a first Save the File menu stands on Cтереть.
    const std::string firstSave = "key Esc Left Left Left Enter Down Enter\n";
    const std::string againSave = "key Esc Left Left Left Enter Up Up Up Enter\n";
    const std::string toFrames = "key Esc Right Right Right Enter\n";
    const EditorRun r = tests_editor_shell::runEditor(
        tests_editor_shell::newFolder(),
        openSubmenu(BAR_ANSW) + deleteFrame2 + firstSave + "snap refused.png\nkey Esc\n" +
            toFrames + "key Down Down Down Down Down Enter\nkey Esc\n" +  // Верный ответ, Esc
            againSave + "key Esc\n" + toFrames +
            "key Down Down Down Down Enter\nkey Right Right Enter\n" +  // Верный ответ: 2
            againSave + "key Enter\nkey Esc Esc\n");
    EXPECT_GT(tests_editor_shell::countColour(r.snap("refused.png"), tests_editor_shell::RED, 150,
                                              160, 490, 190),
              500);
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.frameCount, 3);
    expectFrame(saved.view.frames[2], 10, 10, 96, 0);
    EXPECT_EQ(saved.view.correctFrame, 2);
    EXPECT_EQ(tests_editor_shell::recordsOf(r.file("quiz_lib.qzl")).size(), 1u);
}

TEST(FrameTools, TheOneFrameLeftIsTheCorrectOne) {
    // Frames at x = 0 and 32, frame 1 marked correct. Deleting frame 0 keeps the frame at
    // 32 correct, now as frame 0; deleting the correct frame 1 leaves frame 0, which as
    // the only one is correct.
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
