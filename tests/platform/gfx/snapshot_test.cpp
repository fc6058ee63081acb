// The test picture, every primitive once with both fonts and Cyrillic text, drawn in
// each mode and written as gfx_picture_mode_N.png in the test's temporary folder. In
// 640 x 350 its stroked text must match the kept fixture, which holds the font's look:
// a glyph drawn wrong shows there, where no pixel check of ours would catch it.
#include "platform/headless/snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"
#include "tests/support/scenario.h"

namespace {

// Draws one picture in each of three modes, saves each as a PNG, then reads the mode 1 file back
// and compares a band of its rows with a kept picture. The band holds the stroked lines and the
// sides of the frame, so changes to the other shapes or the bitmap text do not fail the test.
// drawTexts begins without setting a justification and ends with it centred, so openMode must come
// before each picture.
constexpr int SCALE_Y_NUM[] = {8, 16, 23};  // the editor's vertical scale per mode
constexpr int STROKED_TOP = 120;            // the rows of the stroked text in mode 1
// The end is exclusive. Mode 1 text is 16 pixels high and the line step is 16 * 9 / 8 = 18, so
// four lines take rows 120 to 191.
constexpr int STROKED_BOTTOM = STROKED_TOP + 4 * 18;

void drawShapes() {
    platform::gfx::setColor(15);
    platform::gfx::rectangle(0, 0, platform::gfx::maxX(), platform::gfx::maxY());
    for (int pattern = 0; pattern < 12; ++pattern) {
        platform::gfx::setFillStyle(pattern, pattern + 1);
        platform::gfx::bar(10 + pattern * 24, 10, 30 + pattern * 24, 40);
    }
    platform::gfx::setColor(14);
    platform::gfx::setLineStyle(platform::gfx::USERBIT_LINE, 0xF0F0, platform::gfx::NORM_WIDTH);
    platform::gfx::moveTo(10, 50);
    platform::gfx::lineRel(280, 0);
    // Starts where the line before ended, at (290, 50), and goes down to (290, 70).
    platform::gfx::lineRel(0, 20);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::THICK_WIDTH);
    platform::gfx::line(10, 60, 250, 75);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::NORM_WIDTH);
    // This diagonal crosses the bars, where its colour combines with theirs. The mode stays set
    // until changed, hence COPY_PUT right after.
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    platform::gfx::setColor(9);
    platform::gfx::line(10, 5, 300, 45);
    platform::gfx::setWriteMode(platform::gfx::COPY_PUT);
    platform::gfx::setColor(12);
    platform::gfx::setFillStyle(platform::gfx::INTERLEAVE_FILL, 2);
    platform::gfx::fillEllipse(380, 40, 60, 30);
    for (int colour = 0; colour < 16; ++colour)
        platform::gfx::putPixel(460 + colour * 2, 20, colour);
    // The size must be asked for the same corners that getImage copies, since the buffer has to
    // hold all it writes. The copied area includes part of the XOR line.
    std::vector<uint8_t> image(platform::gfx::imageSize(10, 10, 90, 40));
    platform::gfx::getImage(10, 10, 90, 40, image.data());
    platform::gfx::putImage(460, 30, image.data(), platform::gfx::COPY_PUT);
    platform::gfx::putImage(540, 30, image.data(), platform::gfx::COPY_PUT);
    platform::gfx::putImage(560, 40, image.data(), platform::gfx::XOR_PUT);
}

void drawTexts(int mode) {
    platform::gfx::setColor(11);
    platform::gfx::outTextXY(10, 90, "Default 8x8: Привет, мир! ╔═╗ ░▒▓ №"_cp866);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 2);
    platform::gfx::outTextXY(10, 100, "Жёлтый x2"_cp866);
    platform::gfx::setTextStyle(platform::gfx::registerSmallFont(), platform::gfx::HORIZ_DIR,
                                platform::gfx::USER_CHAR_SIZE);
    // The scale is a fraction for each axis: 16 / 8 doubles the width, while the height is scaled
    // by 1, 2 or 2.875 depending on the mode.
    platform::gfx::setUserCharSize(16, 8, SCALE_Y_NUM[mode], 8);
    // Measured only after the scale is set, as the height depends on it: heights of 8, 16 and 23
    // give steps of 9, 18 and 25.
    const int step = platform::gfx::textHeight("YН"_cp866) * 9 / 8;
    const char* lines[] = {
        " Задача  Графика  Текст  Рамки  Выход "_cp866,
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp866,
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_cp866,
        "The quick brown fox: 0123456789 (+-*/=) ╬"_cp866,
    };
    for (int i = 0; i < 4; ++i) platform::gfx::outTextXY(10, STROKED_TOP + i * step, lines[i]);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    platform::gfx::setTextJustify(platform::gfx::CENTER_TEXT, platform::gfx::CENTER_TEXT);
    platform::gfx::setColor(10);
    platform::gfx::outTextXY(platform::gfx::maxX() / 2, platform::gfx::maxY() - 12,
                             "По центру"_cp866);
}

std::string pictureName(int mode) {
    return testing::TempDir() + "gfx_picture_mode_" + std::to_string(mode) + ".png";
}

class SnapshotTest : public tests_platform_gfx::GraphicsTest {};

// Compares the rows from top up to but not including bottom across the width of a, stopping at the
// first difference. Picture b must be at least as wide, and both must have bottom rows.
bool sameRows(const tests_support::Image& a, const tests_support::Image& b, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.at(x, y) != b.at(x, y)) return false;
        }
    }
    return true;
}

TEST_F(SnapshotTest, StrokedTextOfTheTestPictureMatchesTheFixture) {
    for (int mode = 0; mode < 3; ++mode) {
        openMode(mode);
        drawShapes();
        drawTexts(mode);
        ASSERT_TRUE(platform::headless::writeSnapshot(pictureName(mode).c_str()));
    }
    const tests_support::Image drawn = tests_support::readPng(pictureName(1));
    const tests_support::Image kept =
        tests_support::readPng(std::string(GFX_FIXTURES) + "/picture_mode_1.png");
    // Both heights are asserted before sameRows runs, so it does not look for rows in a picture
    // that failed to load.
    ASSERT_EQ(kept.height, 350) << "the fixture cannot be read";
    ASSERT_EQ(drawn.height, 350);
    EXPECT_TRUE(sameRows(drawn, kept, STROKED_TOP, STROKED_BOTTOM))
        << "compare " << pictureName(1) << " with the fixture";
}

}  // namespace
