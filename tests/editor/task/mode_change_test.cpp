// A display-mode change keeps the task on the new screen: frames, lines and pictures
// below it move up, and a frame taller than the screen refuses the change.
#include <gtest/gtest.h>

#include <string>

#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

const std::string VGA_MODE = "key Enter Down Down Down Enter\nkey Down Down Enter\nkey Esc\n";
// In the File menu on Дисплей: Запись into the offered library, and quit.
const std::string SAVE_FROM_MODE = "key Up Up Enter\nkey Enter\nkey Esc Esc\n";

TEST(ModeChange, ItemsBelowTheNewScreenMoveOntoIt) {
    // In 640 x 480 a 10 x 10 frame at y = 416 and a line at y = 448; in 640 x 350 the
    // frame ends above row 349 and the line's 16 rows end on it.
    const std::string steps =
        VGA_MODE + openSubmenu(BAR_ANSW) + "key Enter\nkey Enter\nkey Ctrl+PgDn" +
        repeat("Down", 13) + " Enter\nkey Esc Left Enter\nkey Enter\ntype Низ\nkey Enter\n" +
        "key Enter\nkey" + repeat("Down", 14) + " Enter\nkey Esc Left Left Enter\n" +
        "key Enter\nkey Up Enter\n" + SAVE_FROM_MODE;
    const tests_editor_shell::EditorRun r =
        tests_editor_shell::runEditor(tests_editor_shell::newFolder(), steps);
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.view.mode, 1);
    ASSERT_EQ(saved.view.frameCount, 1);
    EXPECT_EQ(saved.view.frames[0].y, 338);
    ASSERT_EQ(saved.view.lineCount, 1);
    EXPECT_EQ(saved.view.lines[0].y, 333);
}

TEST(ModeChange, AFrameTallerThanTheNewScreenRefusesTheChange) {
    // A frame 298 high in 640 x 350 cannot stand on the 640 x 200 screen: the box says
    // so, and the task is saved in 640 x 350 with its frame unchanged.
    const std::string steps = openSubmenu(BAR_ANSW) + "key Enter\nkey Down Enter\nkey Ctrl+PgDn" +
                              repeat("Down", 9) + " Enter\nkey Esc Left Left Left Enter\n" +
                              "key Down Down Down Enter\nkey Enter\nsnap refused.png\nkey Esc\n" +
                              SAVE_FROM_MODE;
    const tests_editor_shell::EditorRun r =
        tests_editor_shell::runEditor(tests_editor_shell::newFolder(), steps);
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.view.mode, 1);
    ASSERT_EQ(saved.view.frameCount, 1);
    EXPECT_EQ(saved.view.frames[0].height, 298);
    EXPECT_GT(tests_editor_shell::countColour(r.snap("refused.png"), tests_editor_shell::RED, 250,
                                              160, 390, 190),
              100);
}

}  // namespace
}  // namespace tests_editor_tools
