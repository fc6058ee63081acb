// Pictures of every format the editor reads besides 16-colour PCX, imported through the
// editor's own keys in each display mode, saved, and put on the screen by quizrun: the
// runner shows the picture pixel for pixel as the editor did. Damaged, cut short and
// huge files are refused with "Несоответствие формата" and the task left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/picture/fit.h"
#include "tests/editor/tools/tools_scenario.h"
#include "tests/library/picture/picture_files.h"

namespace tests_editor_tools {
namespace {

namespace picture = library::picture;

constexpr int SOURCE_WIDTH = 120;
constexpr int SOURCE_HEIGHT = 90;
constexpr int PLACE_X = 320;  // where Переместить puts the picture: 10 and 4 big steps
constexpr int PLACE_Y = 128;

// Soft colour fields, with a transparent hole in the PNG.
uint32_t fields(int x, int y) {
    const bool hole = (x - 30) * (x - 30) + (y - 30) * (y - 30) < 100;
    return static_cast<uint32_t>((x * 2) << 24 | (255 - y * 2) << 16 | ((x + y) & 0xFF) << 8 |
                                 (hole ? 0 : 0xFF));
}

// The test pictures of each format; ImageMagick makes the GIF (with a transparent
// circle) and the 256-colour PCX as a teacher's "convert x.png -colors 16 x.pcx" does.
std::vector<std::string> writePictures(const std::string& folder) {
    const picture::RgbaImage image =
        tests_library_picture::imageOf(SOURCE_WIDTH, SOURCE_HEIGHT, fields);
    tests_library_picture::writeFile(folder + "/fields.png",
                                     tests_library_picture::encodeAs("png", image));
    tests_library_picture::writeFile(folder + "/fields.jpg",
                                     tests_library_picture::encodeAs("jpeg", image));
    tests_library_picture::writeFile(folder + "/fields.bmp",
                                     tests_library_picture::encodeAs("bmp", image));
    const std::string convert = std::string(CONVERT_PATH) + " fields.bmp";
    const std::string gif =
        convert +
        " \\( -size 120x90 xc:white -fill black -draw \"circle 60,45 60,25\" \\)"
        " -alpha off -compose copy_opacity -composite fields.gif";
    const std::string pcx = convert + " -colors 16 fields.pcx";
    EXPECT_EQ(std::system(("cd '" + folder + "' && " + gif + " && " + pcx).c_str()), 0);
    return {"fields.png", "fields.jpg", "fields.gif", "fields.bmp", "fields.pcx"};
}

// From the bar: the display mode, then the picture imported dithered, taken whole and
// moved to (PLACE_X, PLACE_Y), the editor's screen snapped, a frame added (a task needs
// one) and the task saved.
std::string importScript(int mode, const std::string& file) {
    std::string script;
    if (mode != 1)
        script += "key Enter\nkey Down Down Down Enter\nkey" + repeat("Down", mode) +
                  " Enter\nkey Up Up Up Esc\n";  // back to Чтение
    return script + openSubmenu(BAR_PICT) + "key Enter\ntype " + file +
           "\nkey Enter\n"
           "key Enter\n"  // С растрированием
           "key Enter\n"  // the crop: all of it
           "key Enter\nkey Ctrl+PgDn" +
           repeat("Right", 10) + repeat("Down", 4) +
           " Enter\n"
           "snap editor.png\n"
           "key Esc Right Right Enter\nkey Enter\n" +  // Рамки, Добавить
           saveAndQuit(BAR_ANSW);
}

TEST(PictureFormats, EachFormatInEachModeShowsInTheRunnerAsInTheEditor) {
    const std::string pictures = tests_editor_shell::newFolder();
    for (const std::string& file : writePictures(pictures)) {
        for (int mode : {0, 1, 2}) {
            SCOPED_TRACE(file + " in mode " + std::to_string(mode));
            const std::string folder = tests_support::makeFolder("PictureFormats-" + file +
                                                                 "-mode" + std::to_string(mode));
            tests_support::writeFile(folder + "/" + file,
                                     tests_support::readFile(pictures + "/" + file));
            const tests_editor_shell::EditorRun edit =
                tests_editor_shell::runEditor(folder, importScript(mode, file));
            const SavedTask saved = savedTaskOf(edit);
            ASSERT_TRUE(saved.valid);
            ASSERT_EQ(saved.view.pictureCount, 1);
            const picture::PixelSize size =
                picture::fittedSize(SOURCE_WIDTH, SOURCE_HEIGHT, picture::screenShapeOf(mode));
            const uint8_t* image = saved.view.pictures[0].image;
            EXPECT_EQ((image[0] | image[1] << 8) + 1, size.widthPx);
            EXPECT_EQ((image[2] | image[3] << 8) + 1, size.heightPx);
            const tests_support::Image editor = edit.snap("editor.png");
            const tests_support::Image runner = runnerScreen(folder, QUIZRUN_PATH);
            ASSERT_EQ(runner.height, editor.height);
            EXPECT_TRUE(tests_editor_shell::sameRegion(editor, runner, PLACE_X, PLACE_Y,
                                                       PLACE_X + size.widthPx - 1,
                                                       PLACE_Y + size.heightPx - 1));
            // Dithered fields of many colours: the picture uses most of the 16.
            int colours = 0;
            std::vector<uint32_t> seen;
            for (int y = 0; y < size.heightPx; ++y)
                for (int x = 0; x < size.widthPx; ++x) {
                    const uint32_t c = runner.at(PLACE_X + x, PLACE_Y + y);
                    if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
                }
            colours = static_cast<int>(seen.size());
            EXPECT_GE(colours, 8);
            if (file == "fields.gif") {  // its transparent circle in the middle
                EXPECT_EQ(runner.at(PLACE_X + size.widthPx / 2, PLACE_Y + size.heightPx / 2),
                          0x000000u)
                    << "transparent: colour 0";
            }
        }
    }
}

TEST(PictureFormats, DamagedAndHugeFilesAreRefusedAndTheTaskStaysAsItWas) {
    // A picture imported, then files of each kind that do not decode or are too large:
    // each gives "Несоответствие формата", and the saved task is byte for byte the one
    // saved without trying them.
    const std::string folder = tests_support::makeFolder("PictureFormats-refusals");
    const std::string convert = CONVERT_PATH;
    const picture::RgbaImage image =
        tests_library_picture::imageOf(SOURCE_WIDTH, SOURCE_HEIGHT, fields);
    const tests_library_picture::Bytes png = tests_library_picture::encodeAs("png", image);
    tests_library_picture::writeFile(folder + "/good.png", png);
    const std::vector<std::pair<std::string, tests_library_picture::Bytes>> bad = {
        {"half.png", tests_library_picture::Bytes(png.begin(), png.begin() + png.size() / 2)},
        {"huge.png", tests_library_picture::withSize(png, 5000, 5000)},
        {"huge.bmp", tests_library_picture::withSize(tests_library_picture::encodeAs("bmp", image),
                                                     5000, 4000)},
        {"huge.gif",
         tests_library_picture::withSize(tests_library_picture::twoFrameGif(), 5000, 4000)},
        {"half.jpg",
         [] {
             tests_library_picture::Bytes jpeg = tests_library_picture::encodeAs(
                 "jpeg", tests_library_picture::imageOf(64, 64, fields));
             jpeg.resize(jpeg.size() / 2);
             return jpeg;
         }()},
        {"cut.jpg",
         [&] {
             tests_library_picture::Bytes jpeg = tests_library_picture::encodeAs("jpeg", image);
             jpeg.resize(jpeg.size() * 9 / 10);
             return jpeg;
         }()},
        {"cut.png",
         [&] {
             tests_library_picture::Bytes interlaced = tests_library_picture::interlacedPng(image);
             interlaced.resize(interlaced.size() * 9 / 10);
             return interlaced;
         }()},
        {"notes.txt", tests_library_picture::Bytes(40, 'x')},
    };
    for (const auto& [name, bytes] : bad)
        tests_library_picture::writeFile(folder + "/" + name, bytes);
    ASSERT_EQ(std::system(("cd '" + folder + "' && " + convert +
                           " good.png -colors 16 good8.pcx && head -c 2000 good8.pcx >half8.pcx")
                              .c_str()),
              0);
    const std::string importGood =
        openSubmenu(BAR_PICT) + "key Enter\ntype good.png\nkey Enter\nkey Enter\nkey Enter\n";
    const std::string saveWithFrame =
        "key Esc Right Right Enter\nkey Enter\n" + saveAndQuit(BAR_ANSW);
    std::string tries;
    int shown = 0;
    for (const std::string name : {"half.png", "huge.png", "huge.bmp", "huge.gif", "half.jpg",
                                   "cut.jpg", "cut.png", "notes.txt", "half8.pcx"}) {
        // After the import the highlight is on Переместить; after a refusal on Добавить.
        // The prompt keeps the name typed last: Home and Del clear it.
        tries += (shown == 0 ? "key Up Up Up Enter\n" : "key Enter\n") + std::string("key Home") +
                 repeat("Del", 12) + "\ntype " + name + "\nkey Enter\nsnap refused" +
                 std::to_string(shown) + ".png\nkey Enter\n";
        ++shown;
    }
    const tests_editor_shell::EditorRun tried =
        tests_editor_shell::runEditor(folder, importGood + tries + saveWithFrame);
    const SavedTask withTries = savedTaskOf(tried);
    ASSERT_TRUE(withTries.valid);
    EXPECT_EQ(withTries.view.pictureCount, 1);
    for (int i = 0; i < shown; ++i) {
        const tests_support::Image refused = tried.snap("refused" + std::to_string(i) + ".png");
        // The message box on the cleared screen, in the colours the task's palette gives.
        const int area = 141 * 21;
        EXPECT_GT(area - tests_editor_shell::countColour(refused, tests_editor_shell::BLACK, 250,
                                                         165, 390, 185),
                  area / 2)
            << "no refusal for file " << i;
    }
    const std::string again = tests_support::makeFolder("PictureFormats-without-tries");
    tests_support::writeFile(again + "/good.png", tests_support::readFile(folder + "/good.png"));
    const tests_editor_shell::EditorRun clean =
        tests_editor_shell::runEditor(again, importGood + saveWithFrame);
    const SavedTask withoutTries = savedTaskOf(clean);
    ASSERT_TRUE(withoutTries.valid);
    EXPECT_EQ(withTries.record, withoutTries.record);
}

// The same fields turned over, in other colours.
uint32_t otherFields(int x, int y) {
    return fields(SOURCE_WIDTH - 1 - x, y) ^ 0xFFFFFF00u;
}

TEST(PictureFormats, APictureAddedToATaskWithPicturesIsPutOntoItsPaletteAndSaysSo) {
    // The first picture takes a palette of its own without a word; the second, put onto
    // the task's palette, shows a one-line message in the middle of the screen until a
    // key, which gives the screen back as it was, and the task keeps its palette.
    const std::string folder = tests_support::makeFolder("PictureFormats-onto-palette");
    tests_library_picture::writeFile(
        folder + "/fields1.png",
        tests_library_picture::encodeAs(
            "png", tests_library_picture::imageOf(SOURCE_WIDTH, SOURCE_HEIGHT, fields)));
    tests_library_picture::writeFile(
        folder + "/fields2.png",
        tests_library_picture::encodeAs(
            "png", tests_library_picture::imageOf(SOURCE_WIDTH, SOURCE_HEIGHT, otherFields)));
    const std::string first = openSubmenu(BAR_PICT) +
                              "key Enter\ntype fields1.png\nkey Enter\nkey Enter\n"
                              "snap first.png\nkey Enter\n";
    const std::string second = "key Up Up Up Enter\nkey Home" + repeat("Del", 12) +
                               "\ntype fields2.png\nkey Enter\nkey Enter\n"
                               "snap note.png\nkey Enter\nsnap closed.png\nkey Enter\n";
    const std::string saveWithFrame =
        "key Esc Right Right Enter\nkey Enter\n" + saveAndQuit(BAR_ANSW);
    const tests_editor_shell::EditorRun both =
        tests_editor_shell::runEditor(folder, first + second + saveWithFrame);
    const SavedTask saved = savedTaskOf(both);
    ASSERT_TRUE(saved.valid);
    EXPECT_EQ(saved.view.pictureCount, 2);
    // The box's place: the middle of the 640 x 350 screen, beside the pictures.
    auto shown = [](const tests_support::Image& image) {
        return 200 * 30 - tests_editor_shell::countColour(image, tests_editor_shell::BLACK, 220,
                                                          160, 419, 189);
    };
    EXPECT_EQ(shown(both.snap("first.png")), 0) << "no message for the first picture";
    const tests_support::Image note = both.snap("note.png");
    EXPECT_GT(shown(note), 200 * 30 / 3) << "the message";
    EXPECT_EQ(shown(both.snap("closed.png")), 0) << "the screen given back";
    // The message fits the screen's middle rows: the row above it and below it are clear.
    EXPECT_EQ(tests_editor_shell::countColour(note, tests_editor_shell::BLACK, 130, 140, 509, 140),
              380);
    EXPECT_EQ(tests_editor_shell::countColour(note, tests_editor_shell::BLACK, 130, 209, 509, 209),
              380);
    // The palette saved with both pictures is the one saved with the first alone.
    const std::string alone = tests_support::makeFolder("PictureFormats-first-alone");
    tests_support::writeFile(alone + "/fields1.png",
                             tests_support::readFile(folder + "/fields1.png"));
    const SavedTask firstAlone =
        savedTaskOf(tests_editor_shell::runEditor(alone, first + saveWithFrame));
    ASSERT_TRUE(firstAlone.valid);
    for (int e = 0; e < 16; ++e)
        EXPECT_EQ(saved.view.palette.colors[e], firstAlone.view.palette.colors[e]) << e;
}

}  // namespace
}  // namespace tests_editor_tools
