// Fill patterns line up with the screen's 8 x 8 grid, their clear bits take colour 0,
// and bars and filled ellipses cover exactly their extent.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using gfxtest::grid;

class FillsTest : public gfxtest::GraphicsTest {};

TEST_F(FillsTest, BarFollowsTheScreenAlignedPatternAndOverwritesClearBits) {
    gfx::setFillStyle(gfx::SOLID_FILL, 7);
    gfx::bar(0, 0, 15, 10);
    gfx::setFillStyle(gfx::BKSLASH_FILL, 10);
    gfx::bar(12, 9, 3, 2);  // corners in either order
    EXPECT_EQ(grid(0, 0, 16, 11),
              "7777777777777777\n"
              "7777777777777777\n"
              "777AA.....AAA777\n"
              "777AAA.....AA777\n"
              "777.AAA.....A777\n"
              "777..AAA.....777\n"
              "777...AAA....777\n"
              "777....AAA...777\n"
              "777.....AAA..777\n"
              "777A.....AAA.777\n"
              "7777777777777777\n");
}

struct PatternCase {
    int pattern;
    const char* cell;  // one 8 x 8 cell of the grid in colour 1
};

TEST_F(FillsTest, StandardPatternsLayTheirCell) {
    const PatternCase cases[] = {
        {gfx::EMPTY_FILL,
         "........\n........\n........\n........\n........\n........\n........\n........\n"},
        {gfx::SOLID_FILL,
         "11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n"},
        {gfx::INTERLEAVE_FILL,
         "11..11..\n..11..11\n11..11..\n..11..11\n11..11..\n..11..11\n11..11..\n..11..11\n"},
        {gfx::CLOSE_DOT_FILL,
         "1...1...\n........\n..1...1.\n........\n1...1...\n........\n..1...1.\n........\n"},
    };
    for (const PatternCase& c : cases) {
        gfx::setFillStyle(gfx::SOLID_FILL, 15);
        gfx::bar(0, 0, 31, 31);
        gfx::setFillStyle(c.pattern, 1);
        gfx::bar(0, 0, 31, 31);
        EXPECT_EQ(grid(16, 8, 8, 8), c.cell) << "pattern " << c.pattern;
    }
}

TEST_F(FillsTest, EveryStandardPatternIsItsOwn) {
    std::string cells[12];
    for (int pattern = 0; pattern < 12; ++pattern) {
        gfx::setFillStyle(pattern, 1);
        gfx::bar(0, 0, 7, 7);
        cells[pattern] = grid(0, 0, 8, 8);
        for (int other = 0; other < pattern; ++other) {
            EXPECT_NE(cells[pattern], cells[other]) << pattern << " and " << other;
        }
    }
}

TEST_F(FillsTest, FilledEllipseCoversItsRadiiWithAClosedOutline) {
    gfx::setColor(14);
    gfx::setFillStyle(gfx::SOLID_FILL, 1);
    gfx::fillEllipse(6, 3, 5, 2);
    EXPECT_EQ(grid(0, 0, 13, 7),
              ".............\n"
              "......E......\n"
              "..EEEE1EEEE..\n"
              ".E111111111E.\n"
              "..EEEE1EEEE..\n"
              "......E......\n"
              ".............\n");
}

TEST_F(FillsTest, EllipseWithAZeroRadiusIsALine) {
    gfx::setColor(3);
    gfx::fillEllipse(3, 1, 2, 0);
    gfx::fillEllipse(1, 4, 0, 1);
    EXPECT_EQ(grid(0, 0, 6, 6),
              "......\n"
              ".33333\n"
              "......\n"
              ".3....\n"
              ".3....\n"
              ".3....\n");
}

}  // namespace
