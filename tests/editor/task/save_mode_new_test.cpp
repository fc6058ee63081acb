// Save into a new library, the warning before Save of a task without frames, Save that
// cannot create its file, and Mode followed by New.
#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp866_literal.h"
#include "tests/editor/shell/editor_scenario.h"
#include "tests/editor/shell/task_bytes.h"

namespace tests_editor_shell {
namespace {

// File menu, Запись, Enter at the warning that the task has no frame, the offered name.
constexpr const char* SAVE = "key Enter Down Enter\nkey Enter Enter\n";
constexpr const char* QUIT = "key Esc Esc\n";

TEST(Save, AnEmptyTaskMakesThe39ByteLibrary) {
    const std::string folder = newFolder();
    const EditorRun r = runEditor(folder, std::string(SAVE) + QUIT);
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    const std::string expected(
        "\0\0\1\0"      // format word, one task
        "\0\0\0\0\1\0"  // no frames, mode 1
        "\x10\x00\x01\x02\x03\x04\x05\x14\x07\x38\x39\x3a\x3b\x3c\x3d\x3e\x3f"  // palette
        "\0\0\0\0"             // no pictures, no lines
        "\4\0\0\0\x1f\0\0\0",  // directory: 4, 31
        39);
    EXPECT_EQ(r.file("quiz_lib.qzl"), expected);
}

TEST(Save, ATaskWithoutFramesIsSavedOnlyOnEnterAtTheWarning) {
    // The runner will not show it: Save says so first; Esc goes back with nothing saved.
    const std::string folder = newFolder();
    const EditorRun r =
        runEditor(folder, "key Enter Down Enter\nsnap warning.png\nkey Esc\n" + std::string(QUIT));
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_GT(countColour(r.snap("warning.png"), RED, 150, 160, 490, 190), 500);
    EXPECT_FALSE(r.exists("quiz_lib.qzl"));
}

TEST(Save, AFileThatCannotBeCreatedIsReportedAndTheTaskStaysUnsavedUnderTheGuard) {
    // The guard's Save into a folder that does not exist shows the cannot-create box
    // and cancels the quit.
    const std::string folder = newFolder();
    tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({linesRecord()}));
    const EditorRun r =
        runEditor(folder,
                  "key Enter Enter Enter\nkey Down Down Enter\nkey Esc Esc\n"  // unsaved
                  "key Enter Enter\nkey Home\ntype nowhere/\nkey Enter\nsnap refused.png\nkey Esc\n"
                  "key Esc\nsnap guard.png\nkey Right Enter\n");
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_GT(countColour(r.snap("refused.png"), RED, 300, 165, 340, 185), 100);
    EXPECT_GT(countColour(r.snap("guard.png"), RED, 72, 116, 90, 125), 20);
    EXPECT_FALSE(r.exists("nowhere"));
}

TEST(Save, ATaskWhoseFramesNameNoneAsCorrectIsRefused) {
    // A loaded task of two frames whose correct frame is number 5: Save says so before
    // it asks for a name, and the library is left alone.
    const std::string folder = newFolder();
    TaskBytes task;
    task.frames = {{20, 20, 100, 100}, {20, 20, 200, 100}};
    task.correctFrame = 5;
    const std::string library = libraryOf({taskRecord(task)});
    tests_support::writeFile(folder + "/quiz_lib.qzl", library);
    const EditorRun r = runEditor(folder,
                                  "key Enter Enter Enter\nkey Esc\n"  // the only task
                                  "key Enter Down Enter\nsnap refused.png\nkey Esc\n" +
                                      std::string(QUIT));
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_GT(countColour(r.snap("refused.png"), RED, 300, 165, 340, 185), 100);
    EXPECT_EQ(r.file("quiz_lib.qzl"), library);
}

TEST(ModeThenNew, TheScreenIsEmptyInTheNewModeWithTheDefaultPalette) {
    // A task with a red palette entry for colour 14 is loaded, shown in VGA 640 x 480
    // with its palette (a change the guard asks about), then New empties it with the
    // default palette; Save stores mode 2.
    const std::string folder = newFolder();
    std::string palette = defaultPaletteBytes();
    palette[1 + 14] = 4;  // colour 14 shown red
    const LineBytes line{100, 100, 14, "Проверка"_cp866};
    TaskBytes task;
    task.lines = {line};
    task.palette = palette;
    tests_support::writeFile(folder + "/quiz_lib.qzl", libraryOf({taskRecord(task)}));
    const EditorRun r =
        runEditor(folder,
                  "key Enter Enter Enter\n"                          // load the task
                  "key Down Down Down Enter\nkey Down Down Enter\n"  // Дисплей, VGA 640 x 480
                  "snap vga.png\n"
                  "key Down Enter\nkey Right Enter\nsnap new.png\n"  // Cтереть, Не сохранять
                  "key Up Up Up Enter\nkey Enter\nkey Home\ntype new\nkey Enter\n" +
                      std::string(QUIT));
    EXPECT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    const tests_support::Image vga = r.snap("vga.png");
    ASSERT_EQ(vga.height, 480);
    EXPECT_GT(countColour(vga, RED, 100, 101, 170, 116), 20);
    const tests_support::Image fresh = r.snap("new.png");
    ASSERT_EQ(fresh.height, 480);
    EXPECT_EQ(countColour(fresh, RED, 100, 101, 170, 116), 0);
    EXPECT_EQ(countColour(fresh, BLACK, 0, 200, 639, 440), 640 * 241);
    EXPECT_NE(r.log.find("mode 2"), std::string::npos);
    EXPECT_EQ(r.file("newquiz_lib.qzl"), libraryOf({linesRecord({}, 2)}));
}

}  // namespace
}  // namespace tests_editor_shell
