// Outlines: the rectangle's edges, XOR passes that leave the screen as they found it,
// and the style steps.
#include "editor/task/outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/graphics.h"

namespace editor::task {
namespace {

// One hex digit per pixel and a newline after each row, so a failed comparison prints as a
// picture; colours must stay within 0 to 15 to index the digit string.
std::string grid(int left, int top, int width, int height) {
    std::string out;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            out += "0123456789ABCDEF"[platform::gfx::getPixel(x, y)];
        out += '\n';
    }
    return out;
}

class Outlines : public ::testing::Test {
   protected:
    // A failed ASSERT here makes the test body be skipped, so no test draws without an open
    // screen.
    void SetUp() override {
        int driver = platform::gfx::EGA, mode = platform::gfx::MODE_EGA_350;
        platform::gfx::open(&driver, &mode, "");
        ASSERT_EQ(platform::gfx::result(), platform::gfx::OK);
    }

    // Fresh for each test, since the framework builds a new fixture object every time.
    OutlineStyle style;
    library::Task task;
};

TEST_F(Outlines, AnOutlineRunsAlongTheFourEdgesBothIncluded) {
    platform::gfx::setColor(3);
    // The far edges lie at x + width and y + height: width 3 from x = 1 fills columns 1 to 4,
    // height 2 rows 1 to 3.
    drawOutline({.x = 1, .y = 1, .width = 3, .height = 2});
    EXPECT_EQ(grid(0, 0, 6, 5),
              "000000\n"
              "033330\n"
              "030030\n"
              "033330\n"
              "000000\n");
}

TEST_F(Outlines, FramePassesInXorLeaveTheScreenAsItWasAndStepTheStyle) {
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 6);
    platform::gfx::bar(0, 0, 40, 20);
    // Both odd pixels lie under an outline, (4, 3) on the first frame's top edge and (25, 9) at
    // the second's far corner, so restoring plain background would fail.
    platform::gfx::putPixel(4, 3, 9);
    platform::gfx::putPixel(25, 9, 10);
    const std::string before = grid(0, 0, 41, 21);
    task.frameCount = 2;
    task.frames[0] = {10, 5, 2, 3};
    task.frames[1] = {20, 8, 5, 1};
    // The next step from 15 wraps to 1.
    style.colour = 15;
    platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
    drawFrameOutlines(style, task, 0);
    const std::string shown = grid(0, 0, 41, 21);
    EXPECT_NE(shown, before);
    drawFrameOutlines(style, task, 1);
    EXPECT_NE(grid(0, 0, 41, 21), shown);
    drawFrameOutlines(style, task, 0);
    platform::gfx::setWriteMode(platform::gfx::COPY_PUT);
    EXPECT_EQ(grid(0, 0, 41, 21), before);
    EXPECT_EQ(style.colour, 1);
    EXPECT_EQ(style.pattern, 0xF39E);
}

TEST_F(Outlines, TheColourRunsFromOneToFifteenAndNeverBlack) {
    std::vector<int> colours;
    // Sixteen steps, one more than the colours, show the wrap and the step after it.
    for (int i = 0; i < 16; ++i) {
        stepOutlineStyle(style);
        colours.push_back(style.colour);
    }
    EXPECT_EQ(colours, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2}));
    EXPECT_EQ(style.pattern, OUTLINE_PATTERN_START);
}

}  // namespace
}  // namespace editor::task
