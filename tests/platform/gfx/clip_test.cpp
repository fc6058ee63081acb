// Drawing that runs past an edge of the screen stops at the edge: nothing wraps into
// the next or previous row, nothing lands past the last row, and the graphics
// controller's registers stay as the caller left them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using tests_platform_gfx::grid;

constexpr uint32_t SCREEN_BYTES = 350 * platform::vga::BYTES_PER_ROW;

class ClipTest : public tests_platform_gfx::GraphicsTest {
   protected:
    // Every primitive, placed with its top-left corner at (x, y).
    static void drawAllAt(int x, int y) {
        platform::gfx::setColor(13);
        platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 11);
        platform::gfx::line(x, y, x + 90, y + 70);
        platform::gfx::rectangle(x + 5, y + 5, x + 80, y + 60);
        platform::gfx::bar(x + 10, y + 10, x + 70, y + 20);
        platform::gfx::fillEllipse(x + 45, y + 40, 45, 30);
        platform::gfx::putPixel(x + 89, y + 69, 7);
        platform::gfx::outTextXY(x, y + 30, "Ш╬Ж█Ю"_cp866);
        platform::gfx::setTextStyle(platform::gfx::SMALL_FONT, platform::gfx::HORIZ_DIR, 3);
        platform::gfx::outTextXY(x, y + 40, "ЩЖW"_cp866);
        platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
        platform::gfx::putImage(x, y + 50, image(), platform::gfx::COPY_PUT);
    }
    // A 90 x 20 block of colour 15.
    static const void* image() {
        static std::vector<uint8_t> block;
        if (block.empty()) {
            block.resize(6 + 4 * 12 * 20);
            block[0] = 89;
            block[2] = 19;
            for (size_t i = 4; i + 2 < block.size(); ++i) block[i] = 0xFF;
        }
        return block.data();
    }
    static bool blank(int left, int top, int width, int height) {
        return grid(left, top, width, height).find_first_not_of(".\n") == std::string::npos;
    }
};

struct EdgeCase {
    const char* edge;
    int x, y;                      // where everything is drawn
    int inkX, inkY;                // a pixel on the screen's edge it must reach
    int left, top, width, height;  // where nothing may land
};

TEST_F(ClipTest, DrawingPastAnEdgeStopsThere) {
    const EdgeCase cases[] = {
        {"right: nothing wraps to the next row", 600, 100, 639, 150, 0, 0, 64, 350},
        {"left: nothing wraps to the previous row", -60, 100, 0, 150, 576, 0, 64, 350},
        {"bottom", 300, 320, 345, 349, 0, 0, 640, 300},
        {"top", 300, -50, 345, 0, 0, 30, 640, 320},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.edge);
        platform::gfx::clear();
        drawAllAt(c.x, c.y);
        EXPECT_NE(tests_platform_gfx::pixelAt(c.inkX, c.inkY), 0);
        EXPECT_TRUE(blank(c.left, c.top, c.width, c.height));
        EXPECT_TRUE(tests_platform_gfx::zeroFrom(SCREEN_BYTES));  // nothing past the last row
    }
}

TEST_F(ClipTest, ControllerRegistersStayAsTheCallerSetThem) {
    const uint8_t registers[][2] = {
        {platform::vga::GC_SET_RESET, 0x05},   {platform::vga::GC_ENABLE_SET_RESET, 0x0A},
        {platform::vga::GC_DATA_ROTATE, 0x1B}, {platform::vga::GC_MODE, 0x02},
        {platform::vga::GC_BIT_MASK, 0x3C},
    };
    for (const auto& r : registers) {
        platform::vga::outPort(platform::vga::GC_INDEX, r[0]);
        platform::vga::outPort(platform::vga::GC_DATA, r[1]);
    }
    platform::vga::outPort(platform::vga::SEQ_INDEX, platform::vga::SEQ_MAP_MASK);
    platform::vga::outPort(platform::vga::SEQ_DATA, 0x06);
    drawAllAt(100, 100);
    std::vector<uint8_t> image(platform::gfx::imageSize(0, 0, 20, 20));
    platform::gfx::getImage(0, 0, 20, 20, image.data());
    platform::gfx::clear();
    for (const auto& r : registers) EXPECT_EQ(platform::vga::graphicsRegister(r[0]), r[1]);
    EXPECT_EQ(platform::vga::sequencerRegister(platform::vga::SEQ_MAP_MASK), 0x06);
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 9);
    platform::gfx::bar(0, 0, 9, 0);  // the planes get the colour whatever the controller holds
    EXPECT_EQ(grid(0, 0, 11, 1), "9999999999.\n");
    platform::vga::resetController();
}

}  // namespace
