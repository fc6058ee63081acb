// Imports that do not end in a picture leave the task as it was: refused files and a
// crop left with Esc keep the task's colours and the display's, and the message is
// readable. A crop without memory beeps and goes on; a trim keeps the pixels past the
// screen's edge.
#include <gtest/gtest.h>

#include "library/image_block.h"
#include "tests/editor/tools/picture_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;

const std::string VGA_MODE = "key Enter Down Down Down Enter\nkey Down Down Enter\nkey Esc\n";
// Save and quit from the Graphics submenu when the File menu was last left on Дисплей;
// Enter at the warning of a task without frames.
const std::string SAVE_AFTER_MODE =
    "key Esc Left Enter Up Up Enter\nkey Enter Enter\nkey Esc Esc\n";

// A 128-byte PCX header with every colour map byte mapByte, and a few bytes of data.
std::string pcxHeader(int bitsPerPixel, int planes, int xMin, int xMax, uint8_t mapByte) {
    std::string bytes(128, '\0');
    bytes[0] = 10, bytes[1] = 5, bytes[2] = 1;
    bytes[3] = static_cast<char>(bitsPerPixel);
    bytes[4] = static_cast<char>(xMin);
    bytes[8] = static_cast<char>(xMax);
    bytes[10] = 9;  // yMax
    for (int i = 16; i < 64; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(mapByte);
    bytes[65] = static_cast<char>(planes);
    bytes[66] = 8;
    return bytes + std::string(64, '\x55');
}

// From the submenu after a picture was added: Добавить again, the old name "self"
// deleted, name typed.
std::string importAgain(const std::string& name, const std::string& cropKeys = "") {
    std::string steps = "key Up Up Up Enter\nkey Del Del Del Del\ntype " + name + "\nkey Enter\n";
    return cropKeys.empty() ? steps : steps + "key " + cropKeys + "\n";
}

// The pixels of the message box's colours around the middle of the screen.
struct BoxColours {
    int red = 0, yellow = 0, white = 0;
};
BoxColours boxColours(const tests_support::Image& image) {
    const int top = image.height / 2 - 25, bottom = image.height / 2 + 25;
    return {
        tests_editor_shell::countColour(image, tests_editor_shell::RED, 160, top, 480, bottom),
        tests_editor_shell::countColour(image, tests_editor_shell::YELLOW, 160, top, 480, bottom),
        tests_editor_shell::countColour(image, tests_editor_shell::WHITE, 160, top, 480, bottom)};
}

TEST(PictureImport, ARefusedFileKeepsTheTasksColoursAndItsMessageIsReadable) {
    // After a picture with its own palette, a refused file leaves the saved palette the
    // picture's and the message red, yellow and white, in 640 x 350 and 640 x 480.
    std::string text;
    while (text.size() < 300) text += "Not a picture, a note that was named .pcx by mistake.\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"24 bits", pcxHeader(8, 3, 0, 7, 0x00)},
        {"256 colours", pcxHeader(8, 1, 0, 7, 0xFF)},
        {"a text file", text},
        {"xMax before xMin", pcxHeader(1, 4, 9, 2, 0xFF)},
    };
    for (bool vga : {false, true}) {
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(f.what) + (vga ? " in 640 x 480" : " in 640 x 350"));
            const std::string folder = tests_editor_shell::newFolder();
            writeTestPcx(folder + "/self.pcx", 40, 20);
            tests_support::writeFile(folder + "/bad.pcx", f.bytes);
            const std::string steps = openSubmenu(BAR_PICT) + import("self", "Enter") +
                                      importAgain("bad") + "snap refused.png\nkey Esc\n";
            const EditorRun r =
                vga ? tests_editor_shell::runEditor(folder, VGA_MODE + steps + SAVE_AFTER_MODE)
                    : tests_editor_shell::runEditor(folder, steps + saveFramelessAndQuit(BAR_PICT));
            const SavedTask saved = savedTaskOf(r);
            ASSERT_TRUE(saved.valid);
            EXPECT_EQ(saved.view.pictureCount, 1);
            expectPalette(saved, filePalette());
            const BoxColours box = boxColours(r.snap("refused.png"));
            EXPECT_GT(box.red, 2000);
            EXPECT_GT(box.yellow, 300);
            EXPECT_GT(box.white, 300);
        }
    }
}

TEST(PictureImport, EscInTheCropUndoesTheImportWithoutAMessage) {
    // A second file with other colours, left with Esc in its crop: no message, the
    // first picture stands again in its own colours, and they are the task's.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/self.pcx", 40, 120);
    platform::gfx::Palette other = platform::gfx::defaultPalette();
    for (int i = 1; i < 16; ++i) other.colors[i] = 0x3F;
    tests_support::writeFile(folder + "/other.pcx", pcxFile(30, 30, pattern, other));
    const EditorRun r = runPictures(
        folder, import("self", "Enter") + importAgain("other", "Esc") + "snap after.png\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.view.pictureCount, 1);
    expectPalette(saved, filePalette());
    const tests_support::Image after = r.snap("after.png");
    EXPECT_EQ(boxColours(after).red, 0);
    int wrong = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 0; x < 40; ++x)
            wrong += after.at(x, y) != egaRgb(filePalette().colors[pattern(x, y)]);
    EXPECT_EQ(wrong, 0);
}

TEST(PictureImport, ACropWithoutMemoryBeepsAndGoesOn) {
    // 320 x 150 pixels need 24 006 bytes, more than the editor has: Enter beeps, and
    // 64 rows lower the picture is taken.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/wide.pcx", 320, 150);
    const EditorRun r = runPictures(folder, import("wide", "Enter Tab Ctrl+PgDn Up Up Enter"),
                                    {{"QUIZ_MEMORY", "20000"}});
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(r.bells(), 1);
    ASSERT_EQ(saved.view.pictureCount, 1);
    EXPECT_EQ(library::imageWidthMinus1(saved.view.pictures[0].image), 319);
    EXPECT_EQ(library::imageHeightMinus1(saved.view.pictures[0].image), 85);
}

TEST(PictureImport, ATrimKeepsThePixelsPastTheScreensEdge) {
    // A 37 x 21 picture moved to x = 620 and trimmed with Enter at once keeps all of its
    // pixels, the 17 columns off the screen too.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/self.pcx", 37, 21);
    const EditorRun r =
        runPictures(folder, import("self", "Enter") + "key Enter\nkey Ctrl+PgDn" +
                                repeat("Right", 19) + " Ctrl+PgUp" + repeat("Right", 12) +
                                " Enter\nkey Down Down Enter\nkey Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    const library::PictureEntry& picture = saved.view.pictures[0];
    EXPECT_EQ(picture.x, 620);
    ASSERT_EQ(library::imageWidthMinus1(picture.image), 36);
    ASSERT_EQ(library::imageHeightMinus1(picture.image), 20);
    int wrong = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x) wrong += imagePixel(picture.image, x, y) != pattern(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(PictureImport, ATaskNearOrOverTheRecordLimitIsWarnedOfAndOverItIsNotSaved) {
    // 640 x 195 pixels make a record of 62 441 bytes: a warning, and Save stores it.
    // Two pictures of 640 x 150 and a frame make 96 065 bytes: a warning after the
    // second picture, and Save refuses (the guard then asks, and the task is dropped).
    const std::string near = tests_editor_shell::newFolder();
    writeTestPcx(near + "/tall.pcx", 640, 195);
    const EditorRun nearRun =
        runPictures(near, import("tall", "Enter") + "snap warned.png\nkey Esc\n");
    const SavedTask saved = savedTaskOf(nearRun);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.record.size(), 62441u);
    EXPECT_GT(boxColours(nearRun.snap("warned.png")).red, 2000);

    const std::string over = tests_editor_shell::newFolder();
    writeTestPcx(over + "/wide.pcx", 640, 150);
    const EditorRun overRun = tests_editor_shell::runEditor(
        over, openSubmenu(BAR_PICT) + import("wide", "Enter") + "snap first.png\n" +
                  "key Up Up Up Enter\nkey Enter\nkey Enter\nsnap warned.png\nkey Esc\n"
                  "key Esc Right Right Enter\nkey Enter\nkey Esc\n"  // a frame
                  "key Left Left Left Enter Down Enter\nsnap refused.png\nkey Esc\n"
                  "key Esc Esc\nkey Right Enter\n");
    EXPECT_EQ(overRun.outcome.exitCode, 255) << overRun.outcome.errors;
    EXPECT_EQ(boxColours(overRun.snap("first.png")).red, 0);
    EXPECT_GT(boxColours(overRun.snap("warned.png")).red, 2000);
    EXPECT_GT(boxColours(overRun.snap("refused.png")).red, 2000);
    EXPECT_FALSE(overRun.exists("quiz_lib.qzl"));
}

}  // namespace
}  // namespace tests_editor_tools
