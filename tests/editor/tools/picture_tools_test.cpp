// The Graphics submenu through key scripts: importing PCX files made by netpbm and by
// the test, cropping by corner and by size, crops that are too large, moving in XOR,
// trimming, choosing and deleting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "library/image_block.h"
#include "platform/gfx/graphics.h"
#include "tests/editor/tools/picture_scenario.h"

namespace tests_editor_tools {
namespace {

using tests_editor_shell::EditorRun;

// Eight EGA colours of a picture made by netpbm.
constexpr uint32_t FEW_COLOURS[] = {0x000000, 0xAA0000, 0x00AAAA, 0xFFFF55,
                                    0x5555FF, 0xAA5500, 0xFFFFFF, 0x55FF55};

TEST(PictureTools, PicturesMadeByNetpbmKeepTheirColoursInOneToFourPlanes) {
    // ppmtopcx makes a 16-colour file of four planes, an 8-colour one of three, a
    // 4-colour one of two and a 2-colour file of one; each imported whole shows the
    // source colours through the task's palette.
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm's ppmtopcx is not installed";
    struct {
        const char* typed;  // the name at the prompt
        const char* command;
        std::function<uint32_t(int, int)> rgbAt;
    } const cases[] = {
        {"four", "ppmtopcx -planes 4 source.ppm >four.pcx",
         [](int x, int y) {
             return egaRgb(platform::gfx::defaultPalette().colors[pattern(x, y)]);
         }},
        {"eight", "ppmtopcx source.ppm >eight.pcx",
         [](int x, int y) { return FEW_COLOURS[pattern(x, y) % 8]; }},
        {"four.colours", "ppmtopcx source.ppm >four.colours",
         [](int x, int y) { return FEW_COLOURS[pattern(x, y) % 4]; }},
        {"two.plane", "ppmtopcx source.ppm >two.plane",
         [](int x, int y) { return (x * y + x) % 3 ? 0x55FF55u : 0u; }},
    };
    constexpr int WIDTH = 45, HEIGHT = 21;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string folder = tests_editor_shell::newFolder();
        writePpm(folder + "/source.ppm", WIDTH, HEIGHT, c.rgbAt);
        ASSERT_EQ(std::system(("cd " + folder + " && " + c.command + " 2>/dev/null").c_str()), 0);
        const EditorRun r = runPictures(folder, import(c.typed, "Enter"));
        const SavedTask saved = savedTaskOf(r);
        ASSERT_TRUE(saved.valid);
        ASSERT_EQ(saved.view.pictureCount, 1);
        EXPECT_EQ(saved.view.pictures[0].x, 0);
        EXPECT_EQ(saved.view.pictures[0].y, 0);
        ASSERT_EQ(library::imageWidthMinus1(saved.view.pictures[0].image), WIDTH - 1);
        ASSERT_EQ(library::imageHeightMinus1(saved.view.pictures[0].image), HEIGHT - 1);
        int wrong = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) wrong += savedRgb(saved, 0, x, y) != c.rgbAt(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// The EGA value whose levels lie nearest an 8-bit colour: bit 6 of each component
// gives its one-third bit, bit 3 its two-thirds bit.
int nearestEga(uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return ((r & 0x48) | ((g & 0x48) >> 1) | ((b & 0x48) >> 2)) >> 1;
}

TEST(PictureTools, InThe480LineModeTheTaskGetsTheNearestEgaColoursAndShowsThem) {
    // A picture of 16 colours off the EGA levels, imported in VGA 640 x 480, is stored
    // with the nearest EGA palette values and shown with them while it is cropped.
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm's ppmtopcx is not installed";
    const auto rgbAt = [](int x, int y) {
        const uint32_t i = static_cast<uint32_t>(pattern(x, y));
        return (i * 16 + 5) << 16 | (255 - i * 15) << 8 | ((i * 37) & 0xFF);
    };
    const std::string folder = tests_editor_shell::newFolder();
    writePpm(folder + "/source.ppm", 48, 30, rgbAt);
    ASSERT_EQ(
        std::system(
            ("cd " + folder + " && ppmtopcx -planes 4 source.ppm >vga.pcx 2>/dev/null").c_str()),
        0);
    const std::string vgaMode = "key Enter Down Down Down Enter\nkey Down Down Enter\nkey Esc\n";
    const std::string save = "key Esc Left Enter Up Up Enter\nkey Enter Enter\nkey Esc Esc\n";
    const EditorRun r = tests_editor_shell::runEditor(
        folder, vgaMode + openSubmenu(BAR_PICT) + import("vga", "Enter") + save);
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.view.mode, 2);
    ASSERT_EQ(saved.view.pictureCount, 1);
    const tests_support::Image crop = r.snap("crop.png");
    ASSERT_EQ(crop.height, 480);
    int wrongValue = 0, wrongShown = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 48; ++x) {
            const int value =
                saved.view.palette.colors[imagePixel(saved.view.pictures[0].image, x, y)];
            wrongValue += value != nearestEga(rgbAt(x, y));
            if (x > 0 && y > 0 && x < 47 && y < 29) wrongShown += crop.at(x, y) != egaRgb(value);
        }
    EXPECT_EQ(wrongValue, 0);
    EXPECT_EQ(wrongShown, 0);
}

TEST(PictureTools, ACropByCornerAndBySizeCutsTheLeftStripAndTheBottomRows) {
    // The corner moved right by 10, then in size mode the height lowered by 5: the
    // picture keeps x = 0 and holds columns 10 to 63 and rows 0 to 34 of the file.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/self.pcx", 64, 40);
    const EditorRun r = runPictures(
        folder, import("self",
                       "Right Right Right Right Right Right Right Right Right Right Tab "
                       "Up Up Up Up Up Enter"));
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    const library::PictureEntry& picture = saved.view.pictures[0];
    EXPECT_EQ(picture.x, 0);
    EXPECT_EQ(picture.y, 0);
    ASSERT_EQ(library::imageWidthMinus1(picture.image), 53);
    ASSERT_EQ(library::imageHeightMinus1(picture.image), 34);
    int wrong = 0;
    for (int y = 0; y <= 34; ++y)
        for (int x = 0; x <= 53; ++x)
            wrong += imagePixel(picture.image, x, y) != pattern(x + 10, y);
    EXPECT_EQ(wrong, 0);
    expectPalette(saved, filePalette());
}

TEST(PictureTools, ACropTooLargeFor64KiBOnlyBeeps) {
    // The full 640 x 350 screen needs more than 64 KiB: Enter beeps and the crop goes
    // on; 192 rows lower it is taken.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/full.pcx", 640, 350);
    const EditorRun r =
        runPictures(folder, import("full", "Enter Tab Ctrl+PgDn Grey+ Up Up Up Enter"));
    ASSERT_EQ(r.outcome.exitCode, 255) << r.outcome.errors;
    EXPECT_EQ(r.bells(), 1);
    const SavedTask saved = lastSavedTask(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    EXPECT_EQ(library::imageWidthMinus1(saved.view.pictures[0].image), 639);
    EXPECT_EQ(library::imageHeightMinus1(saved.view.pictures[0].image), 157);
}

TEST(PictureTools, MovedInXorAndTrimmedThePictureKeepsItsNewCorner) {
    // Moved by (5, 3) the picture stands alone at its new place; trimmed by 10 columns
    // from the left it stays at (5, 3) and shows the file's columns 10 to 39.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/self.pcx", 40, 20);
    const EditorRun r = runPictures(
        folder, import("self", "Enter") +
                    "key Enter\nkey Right Right Right Right Right Down Down Down\n"
                    "snap moving.png\nkey Enter\n"
                    "key Down Down Enter\n"
                    "key Right Right Right Right Right Right Right Right Right Right Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    const library::PictureEntry& picture = saved.view.pictures[0];
    EXPECT_EQ(picture.x, 5);
    EXPECT_EQ(picture.y, 3);
    ASSERT_EQ(library::imageWidthMinus1(picture.image), 29);
    ASSERT_EQ(library::imageHeightMinus1(picture.image), 19);
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) wrong += imagePixel(picture.image, x, y) != pattern(x + 10, y);
    EXPECT_EQ(wrong, 0);
    const tests_support::Image moving = r.snap("moving.png");
    int misplaced = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            misplaced += moving.at(x + 5, y + 3) != egaRgb(filePalette().colors[pattern(x, y)]);
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(tests_editor_shell::countColour(moving, tests_editor_shell::BLACK, 0, 0, 44, 2),
              45 * 3);
}

TEST(PictureTools, TheChosenPictureIsDeleted) {
    // Of two pictures, the first is chosen (stepping on from the second) and deleted;
    // the narrower second one is left.
    const std::string folder = tests_editor_shell::newFolder();
    writeTestPcx(folder + "/self.pcx", 40, 20);
    const EditorRun r = runPictures(
        folder, import("self", "Enter") +
                    "key Up Up Up Enter\nkey Enter\n"
                    "key Right Right Right Right Right Right Right Right Right Right Enter\n"
                    "key Up Up Enter\nkey Right Enter\n"
                    "key Up Enter\n");
    const SavedTask saved = savedTaskOf(r);
    ASSERT_TRUE(saved.valid);
    ASSERT_EQ(saved.view.pictureCount, 1);
    EXPECT_EQ(library::imageWidthMinus1(saved.view.pictures[0].image), 29);
}

}  // namespace
}  // namespace tests_editor_tools
