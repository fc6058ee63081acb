// Cutting a rectangle out of an image block: inside it, across each of its edges and
// wholly outside it; the source's padding bits never come through.
#include "editor/tools/picture_cut.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/image_block.h"
#include "tests/editor/tools/tools_scenario.h"

namespace tests_editor_tools {
namespace {

// A width that is no multiple of 8 leaves padding: 11 pixels take 2 bytes a strip, with 5 bits
// unused.
constexpr int WIDTH = 11, HEIGHT = 5;

// Neighbours differ by 3 across and 5 down, modulo 16, so a cut shifted by one pixel shows up as
// wrong colours.
int sourceColour(int x, int y) {
    return (3 * x + 5 * y) % 16;
}

// An 11 x 5 block of sourceColour with every padding bit set.
std::vector<uint8_t> sourceBlock() {
    std::vector<uint8_t> block(library::imageBlockSize(WIDTH - 1, HEIGHT - 1), 0);
    // The header holds width and height less one, low byte first; the high bytes stay 0 from the
    // fill.
    block[0] = WIDTH - 1, block[2] = HEIGHT - 1;
    const int strip = (WIDTH + 7) / 8;
    // Each pixel row is four strips, plane 3 first. Pixel (10, 1) has colour 3, so it sets bit
    // 0x20 in byte 19 for plane 0 and in byte 17 for plane 1.
    for (int y = 0; y < HEIGHT; ++y)
        for (int plane = 0; plane < 4; ++plane)
            for (int x = 0; x < 8 * strip; ++x)
                if (x >= WIDTH || ((sourceColour(x, y) >> plane) & 1))
                    block[static_cast<size_t>(4 + (4 * y + 3 - plane) * strip + x / 8)] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
    return block;
}

TEST(PictureCut, KeepsThePixelsInsideTheSourceAndZeroElsewhere) {
    const struct {
        const char* what;
        int left, top, width, height;
    } cuts[] = {
        {"inside", 2, 1, 7, 3},
        {"the whole", 0, 0, 11, 5},
        {"over the left and top", -3, -2, 6, 4},
        {"over the right and bottom", 6, 3, 9, 4},
        {"outside", 12, 0, 4, 2},
    };
    const std::vector<uint8_t> source = sourceBlock();
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        // Filled with 0xAA so that bytes the cut fails to write are likely to show up as wrong
        // pixels or padding.
        std::vector<uint8_t> cut(library::imageBlockSize(static_cast<uint16_t>(c.width - 1),
                                                         static_cast<uint16_t>(c.height - 1)),
                                 0xAA);
        editor::tools::cutImage(source.data(), c.left, c.top, static_cast<uint16_t>(c.width - 1),
                                static_cast<uint16_t>(c.height - 1), cut.data());
        ASSERT_TRUE(library::imageBlockValid(cut.data(), static_cast<uint32_t>(cut.size())));
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int sx = c.left + x, sy = c.top + y;
                const bool inside = sx >= 0 && sx < WIDTH && sy >= 0 && sy < HEIGHT;
                // sourceColour is asked only inside the source, so its remainder is never taken of
                // a negative number.
                wrong += imagePixel(cut.data(), x, y) != (inside ? sourceColour(sx, sy) : 0);
            }
        EXPECT_EQ(wrong, 0);
        const int strip = (c.width + 7) / 8;
        // The mask covers the unused low bits of each strip's last byte: width 9 takes 2 bytes and
        // gives 0x7F, width 7 gives 0x01.
        for (int row = 0; row < 4 * c.height; ++row)
            EXPECT_EQ(cut[static_cast<size_t>(4 + row * strip + strip - 1)] &
                          (0xFF >> (c.width - 8 * (strip - 1))),
                      0)
                << "padding of strip row " << row;
    }
}

}  // namespace
}  // namespace tests_editor_tools
