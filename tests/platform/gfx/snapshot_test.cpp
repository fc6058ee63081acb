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

constexpr int SCALE_Y_NUM[] = {8, 16, 23};  // the editor's vertical scale per mode
constexpr int STROKED_TOP = 120;            // the rows of the stroked text in mode 1
constexpr int STROKED_BOTTOM = STROKED_TOP + 4 * 18;

void drawShapes() {
    gfx::setColor(15);
    gfx::rectangle(0, 0, gfx::maxX(), gfx::maxY());
    for (int pattern = 0; pattern < 12; ++pattern) {
        gfx::setFillStyle(pattern, pattern + 1);
        gfx::bar(10 + pattern * 24, 10, 30 + pattern * 24, 40);
    }
    gfx::setColor(14);
    gfx::setLineStyle(gfx::USERBIT_LINE, 0xF0F0, gfx::NORM_WIDTH);
    gfx::moveTo(10, 50);
    gfx::lineRel(280, 0);
    gfx::lineRel(0, 20);
    gfx::setLineStyle(gfx::SOLID_LINE, 0, gfx::THICK_WIDTH);
    gfx::line(10, 60, 250, 75);
    gfx::setLineStyle(gfx::SOLID_LINE, 0, gfx::NORM_WIDTH);
    gfx::setWriteMode(gfx::XOR_PUT);
    gfx::setColor(9);
    gfx::line(10, 5, 300, 45);
    gfx::setWriteMode(gfx::COPY_PUT);
    gfx::setColor(12);
    gfx::setFillStyle(gfx::INTERLEAVE_FILL, 2);
    gfx::fillEllipse(380, 40, 60, 30);
    for (int colour = 0; colour < 16; ++colour) gfx::putPixel(460 + colour * 2, 20, colour);
    std::vector<uint8_t> image(gfx::imageSize(10, 10, 90, 40));
    gfx::getImage(10, 10, 90, 40, image.data());
    gfx::putImage(460, 30, image.data(), gfx::COPY_PUT);
    gfx::putImage(540, 30, image.data(), gfx::COPY_PUT);
    gfx::putImage(560, 40, image.data(), gfx::XOR_PUT);
}

void drawTexts(int mode) {
    gfx::setColor(11);
    gfx::outTextXY(10, 90, "Default 8x8: Привет, мир! ╔═╗ ░▒▓ №"_cp866);
    gfx::setTextStyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 2);
    gfx::outTextXY(10, 100, "Жёлтый x2"_cp866);
    gfx::setTextStyle(gfx::registerSmallFont(), gfx::HORIZ_DIR, gfx::USER_CHAR_SIZE);
    gfx::setUserCharSize(16, 8, SCALE_Y_NUM[mode], 8);
    const int step = gfx::textHeight("YН"_cp866) * 9 / 8;
    const char* lines[] = {
        " Задача  Графика  Текст  Рамки  Выход "_cp866,
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp866,
        "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_cp866,
        "The quick brown fox: 0123456789 (+-*/=) ╬"_cp866,
    };
    for (int i = 0; i < 4; ++i) gfx::outTextXY(10, STROKED_TOP + i * step, lines[i]);
    gfx::setTextStyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::setTextJustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    gfx::setColor(10);
    gfx::outTextXY(gfx::maxX() / 2, gfx::maxY() - 12, "По центру"_cp866);
}

std::string pictureName(int mode) {
    return testing::TempDir() + "gfx_picture_mode_" + std::to_string(mode) + ".png";
}

class SnapshotTest : public gfxtest::GraphicsTest {};

bool sameRows(const scenario::Image& a, const scenario::Image& b, int top, int bottom) {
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
        ASSERT_TRUE(headless::writeSnapshot(pictureName(mode).c_str()));
    }
    const scenario::Image drawn = scenario::readPng(pictureName(1));
    const scenario::Image kept =
        scenario::readPng(std::string(GFX_FIXTURES) + "/picture_mode_1.png");
    ASSERT_EQ(kept.height, 350) << "the fixture cannot be read";
    ASSERT_EQ(drawn.height, 350);
    EXPECT_TRUE(sameRows(drawn, kept, STROKED_TOP, STROKED_BOTTOM))
        << "compare " << pictureName(1) << " with the fixture";
}

}  // namespace
