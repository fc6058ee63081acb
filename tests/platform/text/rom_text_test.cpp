// The BIOS-font writer on small screen regions: bit offsets, the carry into the next
// byte, the slant at the byte boundary, XOR drawing, clipping at the screen's edges.
#include "platform/text/rom_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/vga/vga.h"

namespace {

constexpr uint8_t GLYPH_ROWS = 8;
constexpr auto CYRILLIC_ZHE = static_cast<uint8_t>(0x86);  // Ж in CP866
// The same number serves as the character code and as the glyph's row byte.
constexpr auto CORNER = static_cast<uint8_t>(0xC1);        // box drawing: pixels 0, 1, 7

// Draws with a made-up font into the real plane memory and reads the pixels back. The writer puts
// the first glyph row one row below the y it is given, so text drawn at y = 0 with eight rows
// covers rows 1 to 8; the expected grids rely on this.
class RomText : public ::testing::Test {
   protected:
    // Controller registers and planes are shared by the tests and keep what the last one left,
    // such as the XOR function, so both are cleared before drawing.
    void SetUp() override {
        platform::vga::resetController();
        platform::vga::setDisplay(platform::vga::Display::GRAPHICS, 350);
        for (int p = 0; p < platform::vga::PLANES; ++p)
            std::fill_n(platform::vga::plane(p), platform::vga::PLANE_SIZE, 0);
        table.fill(0);
        setGlyph('A', {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55});
        setGlyph(CYRILLIC_ZHE, {0x92, 0x54, 0x38, 0x10, 0x38, 0x54, 0x92, 0x00});
        setGlyph(CORNER, {0xC1, 0xC1, 0xC1, 0xC1, 0xC1, 0xC1, 0xC1, 0xC1});
        font = {table.data(), GLYPH_ROWS, GLYPH_ROWS};
    }

    // x carries SLANT_FLAG as well as the column, so tests OR the two together. y is signed
    // because text may start above the screen.
    void draw(uint16_t x, int16_t y, uint16_t colour, const char* text,
              uint8_t logicOp = platform::text::LOGIC_REPLACE) const {
        platform::text::drawRomText(x, y, colour, text, font, logicOp);
    }

    // Glyphs lie one after another by code: 0xC1 starts at byte 193 * 8 = 1544, and code 255 ends
    // exactly at the table's 2048 bytes.
    void setGlyph(uint8_t code, std::array<uint8_t, GLYPH_ROWS> rows) {
        std::copy(rows.begin(), rows.end(), table.begin() + code * GLYPH_ROWS);
    }

    // Fills rows from the top of the screen by writing the planes directly, so the controller's
    // masks and functions play no part. Plane p is set where bit p of the colour is: 0xA fills
    // planes 1 and 3 and clears 0 and 2.
    static void paint(int rows, int colour) {
        for (int p = 0; p < platform::vga::PLANES; ++p)
            std::fill_n(platform::vga::plane(p), rows * platform::vga::BYTES_PER_ROW,
                        (colour >> p) & 1 ? 0xFF : 0);
    }

    // One hex digit per pixel (its colour number), one line per row.
    static std::string grid(int x0, int y0, int width, int height) {
        std::string out;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                int colour = 0;
                for (int p = 0; p < platform::vga::PLANES; ++p) {
                    const uint8_t byte =
                        platform::vga::plane(p)[y * platform::vga::BYTES_PER_ROW + x / 8];
                    // The leftmost pixel of a byte is bit 7, so pixel 3 is bit 4 of byte 0. Plane
                    // p supplies bit p of the colour.
                    colour |= ((byte >> (7 - x % 8)) & 1) << p;
                }
                out += "0123456789ABCDEF"[colour];
            }
            out += '\n';
        }
        return out;
    }

    // Copies whole planes, including the memory below the visible rows, one after another: plane p
    // starts at p * PLANE_SIZE.
    static std::vector<uint8_t> planes() {
        std::vector<uint8_t> bytes;
        for (int p = 0; p < platform::vga::PLANES; ++p)
            bytes.insert(bytes.end(), platform::vga::plane(p),
                         platform::vga::plane(p) + platform::vga::PLANE_SIZE);
        return bytes;
    }

    std::array<uint8_t, 256 * GLYPH_ROWS> table{};
    platform::text::RomFont font;
};

// At column 3 the row 0x81 becomes 0x10 in the first byte and 0x20 in the second, pixels 3 and 10.
// Colour 5 is the complement of background 0xA, so ink has to set two planes and clear the other
// two. Rows 0 and 9 must stay untouched.
TEST_F(RomText, UnalignedColumnSplitsEveryGlyphRowOverTwoBytes) {
    paint(10, 0xA);
    const char text[] = {'A', static_cast<char>(CYRILLIC_ZHE), 0};
    draw(3, 0, 0x25, text);  // only the low 4 bits are the colour
    EXPECT_EQ(grid(0, 0, 24, 10),
              "AAAAAAAAAAAAAAAAAAAAAAAA\n"
              "AAA5AAAAAA55AA5AA5AAAAAA\n"
              "AAAA5AAAA5AA5A5A5AAAAAAA\n"
              "AAAAA5AA5AAAA555AAAAAAAA\n"
              "AAAAAA55AAAAAA5AAAAAAAAA\n"
              "AAA5555AAAAAA555AAAAAAAA\n"
              "AAAAAAA5555A5A5A5AAAAAAA\n"
              "AAA5A5A5A5A5AA5AA5AAAAAA\n"
              "AAAA5A5A5A5AAAAAAAAAAAAA\n"
              "AAAAAAAAAAAAAAAAAAAAAAAA\n");
    // The writer must leave write mode 0 and a full bit mask behind, or later writes through the
    // controller would come out changed.
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_MODE) & 3, 0);
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_BIT_MASK), 0xFF);
}

struct SlantCase {
    uint16_t x;
    const char* rows;
};

// With eight rows the shifts are 2, 2, 2, 1, 1, 0, 0, 0. At x = 6 a shift of 2 moves the glyph
// wholly into the second byte, pixels 8, 9 and 15. At x = 7 its last pixel lands on 7 + 2 + 7 =
// 16, already in the third byte.
TEST_F(RomText, SlantAtBitOffsetsSixAndSevenCrossesIntoTheNextByte) {
    const SlantCase cases[] = {
        {6,
         "33333333CC33333C33333333\n33333333CC33333C33333333\n33333333CC33333C33333333\n"
         "3333333CC33333C333333333\n3333333CC33333C333333333\n333333CC33333C3333333333\n"
         "333333CC33333C3333333333\n333333CC33333C3333333333\n"},
        {7,
         "333333333CC33333C3333333\n333333333CC33333C3333333\n333333333CC33333C3333333\n"
         "33333333CC33333C33333333\n33333333CC33333C33333333\n3333333CC33333C333333333\n"
         "3333333CC33333C333333333\n3333333CC33333C333333333\n"},
    };
    const char text[] = {static_cast<char>(CORNER), 0};
    for (const SlantCase& c : cases) {
        // The cases draw on the same pixels, so the background is restored for each.
        paint(10, 3);
        draw(c.x | platform::text::SLANT_FLAG, 0, 0xC, text);
        EXPECT_EQ(grid(0, 1, 24, 8), c.rows) << "x = " << c.x;
    }
}

// The top part is a third of the height rounded up: 3 of 8, 5 of 14, 6 of 16. The glyph has only
// its leftmost pixel in each row, so the position of that pixel is the shift itself.
TEST_F(RomText, SlantShiftsTheTopThirdTwoPixelsAndTheMiddleOne) {
    struct HeightCase {
        uint8_t h;
        int twoPixelRows, onePixelRows;
    };
    std::array<uint8_t, 256 * 16> tall{};
    std::fill_n(tall.begin() + 'I' * 16, 16, 0x80);
    font = {tall.data(), 16, 8};
    for (const HeightCase& c : {HeightCase{8, 3, 2}, HeightCase{14, 5, 4}, HeightCase{16, 6, 4}}) {
        paint(20, 0);
        // Only the height changes; the table keeps 16 bytes per code throughout.
        font.glyphHeight = c.h;
        draw(platform::text::SLANT_FLAG | 16, 0, 0xF, "I");
        std::string expected;
        for (int row = 1; row <= c.h; ++row) {
            // The second comparison yields 1 or 0 as the shift. For height 14, rows 1 to 5 move by
            // two, 6 to 9 by one and 10 to 14 not at all.
            const int shift = row <= c.twoPixelRows ? 2 : row <= c.twoPixelRows + c.onePixelRows;
            expected += std::string(16 + shift, '0') + "F" + std::string(7 - shift, '0') + "\n";
        }
        EXPECT_EQ(grid(0, 1, 24, c.h), expected) << "h = " << int{c.h};
    }
}

TEST_F(RomText, XorDrawnTwiceLeavesTheScreenAsItWas) {
    // An uneven background that differs by plane, so that a pixel overwritten instead of inverted
    // would not come back on the second draw.
    for (int p = 0; p < platform::vga::PLANES; ++p)
        for (int i = 0; i < 12 * platform::vga::BYTES_PER_ROW; ++i)
            platform::vga::plane(p)[i] = uint8_t(i * 37 + p * 0x55);
    const std::vector<uint8_t> before = planes();
    const char text[] = {'A', static_cast<char>(CYRILLIC_ZHE), static_cast<char>(CORNER), 0};
    draw(platform::text::SLANT_FLAG | 13, 1, 0x9, text, platform::text::LOGIC_XOR);
    // Without this check a writer that draws nothing would pass the test.
    EXPECT_NE(planes(), before);
    // The function select sits in bits 3 and 4 of this register, and the writer leaves it set
    // after drawing.
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_DATA_ROTATE),
              platform::text::LOGIC_XOR << 3);
    draw(platform::text::SLANT_FLAG | 13, 1, 0x9, text, platform::text::LOGIC_XOR);
    EXPECT_EQ(planes(), before);
}

TEST_F(RomText, ReplaceAfterXorWritesTheColourOverWhatWasThere) {
    paint(10, 0xF);
    draw(0, 0, 0x2, "A", platform::text::LOGIC_XOR);
    paint(10, 0xF);
    // If the XOR function were still in force, colour 2 over 0xF would give 0xD instead of 2.
    draw(0, 0, 0x2, "A");
    EXPECT_EQ(grid(0, 1, 8, 2), "2FFFFFF2\nF2FFFF2F\n");
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_DATA_ROTATE), 0);
}

TEST_F(RomText, TextPastTheScreenEdgesIsDropped) {
    const std::vector<uint8_t> blank = planes();
    draw(632, 100, 0xF, "AAA");  // one character fits in the last byte
    draw(0, -5, 0xF, "A");       // glyph rows 4 to 7 land on rows 0 to 3
    draw(0, 346, 0xF, "A");      // glyph rows 0 to 2 land on rows 347 to 349
    draw(1000, 200, 0xF, "A");   // column beyond the screen
    EXPECT_EQ(grid(624, 101, 16, 1), "00000000F000000F\n");
    // The second character would start at byte 80, which is the first byte of row 102.
    EXPECT_EQ(grid(0, 102, 8, 1), "00000000\n");  // no wrap into the next row
    EXPECT_EQ(grid(0, 0, 8, 4), "FFFF0000\n0000FFFF\nF0F0F0F0\n0F0F0F0F\n");
    EXPECT_EQ(grid(0, 347, 8, 3), "F000000F\n0F0000F0\n00F00F00\n");
    // Column 1000 is byte 125 of an 80-byte row and would show up further right in the next row,
    // so the full width is compared.
    EXPECT_EQ(grid(0, 201, 640, 8), grid(0, 300, 640, 8));  // blank rows
    const std::vector<uint8_t> after = planes();
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        // First byte of plane p below the 350 visible rows. The glyph drawn at y = 346 has five
        // rows that would land there.
        const size_t start = p * platform::vga::PLANE_SIZE + 350 * platform::vga::BYTES_PER_ROW;
        EXPECT_TRUE(std::equal(after.begin() + start,
                               after.begin() + (p + 1) * platform::vga::PLANE_SIZE,
                               blank.begin() + start))
            << "plane " << p << " written below the screen";
    }
}

}  // namespace
