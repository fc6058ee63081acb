// The road of one task: composed and saved in quizsmth by a key script, then put on
// the screen by quizrun.
#include <gtest/gtest.h>

#include "platform/gfx/graphics.h"
#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

// A 64 x 40 picture whose colours differ in every plane from pixel to pixel, on a
// palette that gives the whole task a dark blue background.
std::string roadPicture() {
    platform::gfx::Palette palette = platform::gfx::defaultPalette();
    palette.colors[0] = 0x01;
    palette.colors[9] = 0x26;
    return pcxFile(
        64, 40, [](int x, int y) { return (x / 3 + y) % 16; }, palette);
}

// The picture to (288, 192), a line to (288, 256), two frames 106 x 42 at (288, 288)
// and (416, 288), the second one correct; the editor's screen is snapped before Save.
const char* const COMPOSE =
    "key Right Enter\n"                             // Графика
    "key Enter\ntype road\nkey Enter\nkey Enter\n"  // Добавить, whole
    "key Enter\nkey Ctrl+PgDn Right Right Right Right Right Right Right Right Right\n"
    "key Down Down Down Down Down Down Enter\n"  // Переместить
    "key Esc Right Enter\n"                      // Текст
    "key Enter\ntype Сколько углов у \nkey 0x00CE\ntype ?\nkey Enter\n"
    "key Enter\nkey Right Right Right Right Right Right Right Right Right\n"
    "key Down Down Down Down Down Down Down Down Enter\n"
    "key Esc Right Enter\n"                                          // Рамки
    "key Enter\nkey Down Enter\nkey Right Right Right Down Enter\n"  // Добавить, Размер
    "key Down Down Enter\nkey Right Right Right Right Right Right Right Right Right\n"
    "key Down Down Down Down Down Down Down Down Down Enter\n"  // Переместить
    "key Up Up Up Up Enter\nkey Enter\nkey Right Right Right Right Enter\n"
    "key Down Enter\nkey Right Enter\n"  // Верный ответ: frame 1
    "snap editor.png\n";

TEST(TaskRoad, APictureTextAndFramesComposedInTheEditorAreWhatTheRunnerShows) {
    // The runner's screen holds the editor's picture and line pixel for pixel, and the
    // outline marches on a frame.
#ifndef QUIZRUN_PATH
    GTEST_SKIP() << "quizrun is not built";
#else
    const std::string folder = tests_editor_shell::newFolder();
    tests_support::writeFile(folder + "/road.pcx", roadPicture());
    const tests_editor_shell::EditorRun edit =
        tests_editor_shell::runEditor(folder, std::string(COMPOSE) + saveAndQuit(BAR_ANSW));
    const SavedTask saved = savedTaskOf(edit);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    ASSERT_EQ(saved.view.lineCount, 1);
    ASSERT_EQ(saved.view.frameCount, 2);
    EXPECT_EQ(saved.view.correctFrame, 1);

    const tests_support::Image editor = edit.snap("editor.png");
    const tests_support::Image runner = runnerScreen(folder, QUIZRUN_PATH);
    ASSERT_EQ(runner.height, 350);
    EXPECT_TRUE(tests_editor_shell::sameRegion(editor, runner, 288, 192, 351, 231))
        << "the picture";
    EXPECT_TRUE(tests_editor_shell::sameRegion(editor, runner, 288, 257, 288 + 19 * 8, 270))
        << "the text line";
    const uint32_t background = editor.at(600, 200);
    int outline = 0;
    for (int x = 288; x <= 522; ++x)
        outline += (runner.at(x, 288) != background) + (runner.at(x, 330) != background);
    EXPECT_GT(outline, 40) << "no frame outline on the runner's screen";
#endif
}

}  // namespace
}  // namespace tests_editor_tools
