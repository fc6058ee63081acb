// Lines, rectangles and pixels: end points included, XOR drawing undone by drawing
// again, and the user dash pattern laid down bit by bit.
#include <gtest/gtest.h>

#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using tests_platform_gfx::grid;

class LinesTest : public tests_platform_gfx::GraphicsTest {};

TEST_F(LinesTest, RectangleIncludesAllFourCorners) {
    platform::gfx::setColor(11);
    platform::gfx::rectangle(5, 3, 1, 1);  // corners in either order
    // The box spans x 1 to 5 and y 1 to 3, with a blank margin that would reveal a side drawn too
    // long.
    EXPECT_EQ(grid(0, 0, 7, 5),
              ".......\n"
              ".BBBBB.\n"
              ".B...B.\n"
              ".BBBBB.\n"
              ".......\n");
}

TEST_F(LinesTest, RelativeLinesReachTheirEndPointsAndMoveThePosition) {
    platform::gfx::setColor(6);
    platform::gfx::moveTo(1, 1);
    // The position goes (1, 1), (5, 1), (5, 3), (3, 5), (1, 5). Each line starts where the last
    // one ended, so a wrong end point would displace everything after it.
    platform::gfx::lineRel(4, 0);
    platform::gfx::lineRel(0, 2);
    platform::gfx::lineRel(-2, 2);
    platform::gfx::lineTo(1, 5);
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
    tests_platform_gfx::paint(0, 0,
                              "5A5A5A5A5A\n"
                              "A5A5A5A5A5\n"
                              "3C3C3C3C3C\n"
                              "C3C3C3C3C3\n");
    const std::string before = grid(0, 0, 10, 4);
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    platform::gfx::setColor(9);
    // Starts its relative lines with a moveTo, so both runs cover the same pixels. Where shapes
    // overlap, a pixel flips several times per run, but twice that number is even and the original
    // colour returns.
    auto drawAll = [] {
        platform::gfx::line(0, 0, 9, 3);
        platform::gfx::rectangle(1, 0, 8, 3);
        platform::gfx::moveTo(0, 3);
        platform::gfx::lineRel(3, -3);
        platform::gfx::lineRel(0, 3);
    };
    drawAll();
    // Only the first line touches (0, 0), so it flips exactly once: 5 ^ 9 = 12.
    EXPECT_EQ(tests_platform_gfx::pixelAt(0, 0), 0x5 ^ 0x9);
    EXPECT_NE(grid(0, 0, 10, 4), before);
    drawAll();
    EXPECT_EQ(grid(0, 0, 10, 4), before);
}

TEST_F(LinesTest, UserDashPatternShowsItsBitsFromBit15AtEveryLineStart) {
    platform::gfx::setColor(13);
    platform::gfx::setLineStyle(platform::gfx::USERBIT_LINE, 0xE4C1,
                                platform::gfx::NORM_WIDTH);  // 1110 0100 1100 0001
    // Twenty pixels use the 16 bits once and then start over with 1110, which gives the closing
    // "DDD.".
    platform::gfx::line(0, 0, 19, 0);
    platform::gfx::moveTo(0, 2);
    platform::gfx::lineRel(0, 3);  // down the left edge
    // The downward line used bits 1, 1, 1, 0 and left (0, 5) blank. This line begins again at bit
    // 15 on that same pixel and sets it, giving "DDD..D"; a pattern carried on from the line
    // before would look different.
    platform::gfx::lineRel(5, 0);  // starts the pattern again at its own first pixel
    EXPECT_EQ(grid(0, 0, 20, 6),
              "DDD..D..DD.....DDDD.\n"
              "....................\n"
              "D...................\n"
              "D...................\n"
              "D...................\n"
              "DDD..D..............\n");
}

TEST_F(LinesTest, ThickLinesWidenAcrossTheirDirection) {
    platform::gfx::setColor(2);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::THICK_WIDTH);
    // The horizontal line grows to rows 1 to 3 but keeps x 1 to 4; the vertical one grows to
    // columns 6 to 8 but keeps y 1 to 3. The pattern argument of 0 has no effect on a solid line.
    platform::gfx::line(1, 2, 4, 2);
    platform::gfx::line(7, 1, 7, 3);
    EXPECT_EQ(grid(0, 0, 9, 5),
              ".........\n"
              ".2222.222\n"
              ".2222.222\n"
              ".2222.222\n"
              ".........\n");
}

TEST_F(LinesTest, PixelsReadBackWhatWasPutAndZeroOffTheScreen) {
    platform::gfx::putPixel(3, 2, 10);
    platform::gfx::putPixel(4, 2, 5);
    platform::gfx::putPixel(4, 2, 4);  // replaces, does not mix
    // Mixing would show: 5 OR 4 is 5 and 5 XOR 4 is 1, while replacing gives 4.
    EXPECT_EQ(grid(2, 2, 4, 1), ".A4.\n");
    EXPECT_EQ(platform::gfx::getPixel(3, 2), 10);
    EXPECT_EQ(platform::gfx::getPixel(-1, 2), 0);
    // 640 and 350 are the first column and row past the edge in the 350-line mode.
    EXPECT_EQ(platform::gfx::getPixel(640, 2), 0);
    EXPECT_EQ(platform::gfx::getPixel(3, 350), 0);
}

}  // namespace
