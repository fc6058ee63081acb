// Lines, rectangles and pixels: end points included, XOR drawing undone by drawing
// again, and the user dash pattern laid down bit by bit.
#include <gtest/gtest.h>

#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using gfxtest::grid;

class LinesTest : public gfxtest::GraphicsTest {};

TEST_F(LinesTest, RectangleIncludesAllFourCorners) {
    gfx::setColor(11);
    gfx::rectangle(5, 3, 1, 1);  // corners in either order
    EXPECT_EQ(grid(0, 0, 7, 5),
              ".......\n"
              ".BBBBB.\n"
              ".B...B.\n"
              ".BBBBB.\n"
              ".......\n");
}

TEST_F(LinesTest, RelativeLinesReachTheirEndPointsAndMoveThePosition) {
    gfx::setColor(6);
    gfx::moveTo(1, 1);
    gfx::lineRel(4, 0);
    gfx::lineRel(0, 2);
    gfx::lineRel(-2, 2);
    gfx::lineTo(1, 5);
    EXPECT_EQ(grid(0, 0, 7, 7),
              ".......\n"
              ".66666.\n"
              ".....6.\n"
              ".....6.\n"
              "....6..\n"
              ".666...\n"
              ".......\n");
}

TEST_F(LinesTest, DrawingTwiceInXorLeavesTheScreenAsItWas) {
    gfxtest::paint(0, 0,
                   "5A5A5A5A5A\n"
                   "A5A5A5A5A5\n"
                   "3C3C3C3C3C\n"
                   "C3C3C3C3C3\n");
    const std::string before = grid(0, 0, 10, 4);
    gfx::setWriteMode(gfx::XOR_PUT);
    gfx::setColor(9);
    auto drawAll = [] {
        gfx::line(0, 0, 9, 3);
        gfx::rectangle(1, 0, 8, 3);
        gfx::moveTo(0, 3);
        gfx::lineRel(3, -3);
        gfx::lineRel(0, 3);
    };
    drawAll();
    EXPECT_EQ(gfxtest::pixelAt(0, 0), 0x5 ^ 0x9);
    EXPECT_NE(grid(0, 0, 10, 4), before);
    drawAll();
    EXPECT_EQ(grid(0, 0, 10, 4), before);
}

TEST_F(LinesTest, UserDashPatternShowsItsBitsFromBit15AtEveryLineStart) {
    gfx::setColor(13);
    gfx::setLineStyle(gfx::USERBIT_LINE, 0xE4C1, gfx::NORM_WIDTH);  // 1110 0100 1100 0001
    gfx::line(0, 0, 19, 0);
    gfx::moveTo(0, 2);
    gfx::lineRel(0, 3);  // down the left edge
    gfx::lineRel(5, 0);  // starts the pattern again at its own first pixel
    EXPECT_EQ(grid(0, 0, 20, 6),
              "DDD..D..DD.....DDDD.\n"
              "....................\n"
              "D...................\n"
              "D...................\n"
              "D...................\n"
              "DDD..D..............\n");
}

TEST_F(LinesTest, ThickLinesWidenAcrossTheirDirection) {
    gfx::setColor(2);
    gfx::setLineStyle(gfx::SOLID_LINE, 0, gfx::THICK_WIDTH);
    gfx::line(1, 2, 4, 2);
    gfx::line(7, 1, 7, 3);
    EXPECT_EQ(grid(0, 0, 9, 5),
              ".........\n"
              ".2222.222\n"
              ".2222.222\n"
              ".2222.222\n"
              ".........\n");
}

TEST_F(LinesTest, PixelsReadBackWhatWasPutAndZeroOffTheScreen) {
    gfx::putPixel(3, 2, 10);
    gfx::putPixel(4, 2, 5);
    gfx::putPixel(4, 2, 4);  // replaces, does not mix
    EXPECT_EQ(grid(2, 2, 4, 1), ".A4.\n");
    EXPECT_EQ(gfx::getPixel(3, 2), 10);
    EXPECT_EQ(gfx::getPixel(-1, 2), 0);
    EXPECT_EQ(gfx::getPixel(640, 2), 0);
    EXPECT_EQ(gfx::getPixel(3, 350), 0);
}

}  // namespace
