// The ROM fonts: true CP866 at every height, the glyphs the console fonts lack
// composed from their neighbours, and the converter refusing what is not a font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/fonts/rom_fonts.h"
#include "tests/support/scenario.h"

namespace {

// Checks the three built-in fonts by comparing glyph bytes, and runs the font converter as a
// separate program on a bad input. The tests go through one table of fonts, so the same rules are
// applied at heights 8, 14 and 16. Composed letters are compared with the letters they are made
// from, not with stored pictures.
struct Font {
    const uint8_t* glyphs;
    int height;
};

const Font FONTS[] = {{platform::fonts::ROM_8X8, 8},
                      {platform::fonts::ROM_8X14, 14},
                      {platform::fonts::ROM_8X16, 16}};

const uint8_t* glyph(const Font& font, int code) {
    // Glyphs lie one after another in code order, one byte for each scan line: at height 16, code
    // 0x41 starts at byte 65 * 16 = 1040.
    return font.glyphs + code * font.height;
}

bool blank(const Font& font, int code) {
    for (int y = 0; y < font.height; ++y) {
        if (glyph(font, code)[y] != 0) return false;
    }
    return true;
}

// Reverses the eight bits, then shifts left by one, so the mirroring happens within the left seven
// columns and the rightmost stays blank. For example 0xF0 reversed is 0x0F, and shifted it is
// 0x1E. A bit set in the rightmost column would fall off at the cast.
uint8_t mirrored(uint8_t row) {
    uint8_t out = 0;
    for (int bit = 0; bit < 8; ++bit) out |= ((row >> bit) & 1) << (7 - bit);
    return static_cast<uint8_t>(out << 1);
}

TEST(RomFonts, EveryPrintableCharacterHasInkAndTheBlanksHaveNone) {
    for (const Font& font : FONTS) {
        for (int code = 0x21; code <= 0xFE; ++code) {
            if (code == 0x7F) continue;
            EXPECT_FALSE(blank(font, code)) << "height " << font.height << " code " << code;
        }
        EXPECT_TRUE(blank(font, 0x20));
        EXPECT_TRUE(blank(font, 0xFF));
    }
}

TEST(RomFonts, TheUkrainianAndBelarusianLettersAreComposedFromTheirNeighbours) {
    for (const Font& font : FONTS) {
        SCOPED_TRACE(font.height);
        for (int y = 0; y < font.height; ++y) {
            EXPECT_EQ(glyph(font, 0xF2)[y], mirrored(glyph(font, 0x9D)[y])) << "Є is a mirrored Э";
            EXPECT_EQ(glyph(font, 0xF3)[y], mirrored(glyph(font, 0xED)[y])) << "є is a mirrored э";
        }
        // ў is у under the mark of й; ї is i under the dots of ё.
        int last = font.height - 1;
        // Rows are counted from the bottom, where the letter has no mark, so the same check works
        // at the three heights.
        EXPECT_EQ(glyph(font, 0xF7)[last - 1], glyph(font, 0xE3)[last - 1]);
        EXPECT_EQ(glyph(font, 0xF5)[last - 2], glyph(font, 0x69)[last - 2]);
        // Without this a plain copy of 'i', with no second dot, would pass the row check above.
        EXPECT_NE(std::string(reinterpret_cast<const char*>(glyph(font, 0xF5)), font.height),
                  std::string(reinterpret_cast<const char*>(glyph(font, 0x69)), font.height));
        EXPECT_NE(glyph(font, 0xF4)[0] | glyph(font, 0xF4)[1], 0) << "Ї has its dots on top";
    }
}

TEST(FontConverter, RefusesAFileThatIsNotAConsoleFont) {
    std::string folder = tests_support::makeFolder("fontconv");
    // The explicit length is needed because the fourth byte comes after a zero, which would end a
    // C string.
    tests_support::writeFile(folder + "/bad.psf", std::string("\x36\x04\x00\x10 too short", 15));
    std::string command = std::string(FONTCONV_PATH) + " " + folder + "/out.cpp ROM " + folder +
                          "/bad.psf 2>" + folder + "/errors";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(tests_support::readFile(folder + "/errors").find("not a font of 256 glyphs"),
              std::string::npos);
    EXPECT_FALSE(tests_support::fileExists(folder + "/out.cpp"))
        << "no half-written source is left";
}

}  // namespace
