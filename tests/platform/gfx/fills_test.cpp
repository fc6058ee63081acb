// Fill patterns line up with the screen's 8 x 8 grid, their clear bits take colour 0,
// and bars and filled ellipses cover exactly their extent.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using tests_platform_gfx::grid;

class FillsTest : public tests_platform_gfx::GraphicsTest {};

TEST_F(FillsTest, BarFollowsTheScreenAlignedPatternAndOverwritesClearBits) {
    // The colour 7 base is painted first so that clear pattern bits show up: they must turn to
    // '.', not let the 7s through.
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 7);
    platform::gfx::bar(0, 0, 15, 10);
    platform::gfx::setFillStyle(platform::gfx::BKSLASH_FILL, 10);
    // The bar covers x 3 to 12 and y 2 to 9. Row y of the pattern sets columns y, y + 1 and y + 2
    // modulo 8, so row 2 has x = 3, 4 and 10 to 12, whatever column the bar starts at.
    platform::gfx::bar(12, 9, 3, 2);  // corners in either order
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
        {platform::gfx::EMPTY_FILL,
         "........\n........\n........\n........\n........\n........\n........\n........\n"},
        {platform::gfx::SOLID_FILL,
         "11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n11111111\n"},
        {platform::gfx::INTERLEAVE_FILL,
         "11..11..\n..11..11\n11..11..\n..11..11\n11..11..\n..11..11\n11..11..\n..11..11\n"},
        {platform::gfx::CLOSE_DOT_FILL,
         "1...1...\n........\n..1...1.\n........\n1...1...\n........\n..1...1.\n........\n"},
    };
    for (const PatternCase& c : cases) {
        platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 15);
        // A colour 15 ground under each pattern makes any clear bit that fails to write 0 read
        // back as F.
        platform::gfx::bar(0, 0, 31, 31);
        platform::gfx::setFillStyle(c.pattern, 1);
        platform::gfx::bar(0, 0, 31, 31);
        // The sample starts at (16, 8), both multiples of 8, so it holds one whole cell in phase
        // with the screen and lies inside the bar.
        EXPECT_EQ(grid(16, 8, 8, 8), c.cell) << "pattern " << c.pattern;
    }
}

TEST_F(FillsTest, EveryStandardPatternIsItsOwn) {
    std::string cells[12];
    for (int pattern = 0; pattern < 12; ++pattern) {
        platform::gfx::setFillStyle(pattern, 1);
        // No clearing is needed between rounds, because the bar rewrites all 64 pixels that are
        // compared, clear bits included.
        platform::gfx::bar(0, 0, 7, 7);
        cells[pattern] = grid(0, 0, 8, 8);
        // Comparing with the earlier patterns alone still meets every pair once.
        for (int other = 0; other < pattern; ++other) {
            EXPECT_NE(cells[pattern], cells[other]) << pattern << " and " << other;
        }
    }
}

TEST_F(FillsTest, FilledEllipseCoversItsRadiiWithAClosedOutline) {
    platform::gfx::setColor(14);
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 1);
    // Centre (6, 3) with radii 5 and 2 spans x 1 to 11 and y 1 to 5. The grid is one pixel larger
    // on each side, so an overshoot would show.
    platform::gfx::fillEllipse(6, 3, 5, 2);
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
    platform::gfx::setColor(3);
    // The fill is still the default solid 15 here, so an F in the grid would mean the fill showed
    // through the outline. Radius 2 about x = 3 gives x 1 to 5.
    platform::gfx::fillEllipse(3, 1, 2, 0);
    platform::gfx::fillEllipse(1, 4, 0, 1);
    EXPECT_EQ(grid(0, 0, 6, 6),
              "......\n"
              ".33333\n"
              "......\n"
              ".3....\n"
              ".3....\n"
              ".3....\n");
}

}  // namespace
