// Conversion of the screen to RGB: planes through the palette registers and the DAC,
// text cells through the 8 x 16 font with the cursor as an underline.
#include <gtest/gtest.h>

#include <vector>

#include "platform/fonts/rom_fonts.h"
#include "platform/vga/vga.h"

namespace {

class ScreenTest : public testing::Test {
   protected:
    void TearDown() override {
        platform::vga::resetPalette();
        platform::vga::setDisplay(platform::vga::Display::TEXT, 400);
    }
    std::vector<uint32_t> render() {
        std::vector<uint32_t> pixels(static_cast<size_t>(platform::vga::WIDTH_PX) *
                                     platform::vga::heightPx());
        platform::vga::renderRgb(pixels.data());
        return pixels;
    }
};

TEST_F(ScreenTest, TheDacHoldsTheSixtyFourEgaColours) {
    EXPECT_EQ(platform::vga::dacRgb(0), 0x000000u);
    EXPECT_EQ(platform::vga::dacRgb(1), 0x0000AAu);   // blue at two thirds
    EXPECT_EQ(platform::vga::dacRgb(20), 0xAA5500u);  // brown: red 2/3, green 1/3
    EXPECT_EQ(platform::vga::dacRgb(57), 0x5555FFu);  // light blue
    EXPECT_EQ(platform::vga::dacRgb(63), 0xFFFFFFu);
    EXPECT_EQ(platform::vga::paletteRegister(6), 20);
    EXPECT_EQ(platform::vga::paletteRegister(14), 62);
}

TEST_F(ScreenTest, GraphicsPixelsTakeTheirColourThroughPaletteAndDac) {
    platform::vga::setDisplay(platform::vga::Display::GRAPHICS, 200);
    const uint8_t planes[4] = {0xA5, 0x3C, 0x0F, 0xF0};      // colours 9 8 B A 6 7 4 5
    uint32_t offset = 3 * platform::vga::BYTES_PER_ROW + 2;  // row 3, pixels 16 to 23
    for (int p = 0; p < 4; ++p) platform::vga::plane(p)[offset] = planes[p];
    platform::vga::setPaletteRegister(0x0B, 0x24);
    platform::vga::setDacEntry(0x24, 63, 0, 32);
    std::vector<uint32_t> pixels = render();
    const int colours[8] = {9, 8, 0xB, 0xA, 6, 7, 4, 5};
    for (int i = 0; i < 8; ++i) {
        uint32_t expected =
            i == 2 ? 0xFF0082u : platform::vga::dacRgb(platform::vga::paletteRegister(colours[i]));
        EXPECT_EQ(pixels[3 * platform::vga::WIDTH_PX + 16 + i], expected) << "pixel " << i;
    }
    for (int p = 0; p < 4; ++p) platform::vga::plane(p)[offset] = 0;
}

TEST_F(ScreenTest, TextCellsShowTheirGlyphInForegroundOnBackground) {
    platform::vga::TextCell* cells = platform::vga::changeTextCells(1, 2, 1, 2);
    cells[1 * platform::vga::TEXT_COLUMNS + 2] = {
        0x9F, 0x9E};  // 'Я', yellow on blue, blink bit shown steady
    platform::vga::setTextCursor(0, 0);
    std::vector<uint32_t> pixels = render();
    const uint8_t* glyph = platform::fonts::ROM_8X16 + 0x9F * 16;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool ink = (glyph[y] >> (7 - x)) & 1;
            uint32_t pixel = pixels[(16 + y) * platform::vga::WIDTH_PX + 16 + x];
            ASSERT_EQ(pixel, ink ? 0xFFFF55u : 0x0000AAu) << "x " << x << " y " << y;
        }
    }
    // The cursor at row 0, column 0 underlines its cell in the cell's foreground.
    EXPECT_EQ(pixels[15 * platform::vga::WIDTH_PX + 3], 0xAAAAAAu);
    EXPECT_EQ(pixels[13 * platform::vga::WIDTH_PX + 3], 0x000000u);
    cells[1 * platform::vga::TEXT_COLUMNS + 2] = {};
}

}  // namespace
