// Text in the 8 x 8 bitmap font and the small stroked font: CP866 glyphs, sizes that
// follow the scale, justification about the point, and the stroked font's coverage.
#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp866_literal.h"
#include "platform/fonts/rom_fonts.h"
#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using tests_platform_gfx::grid;
using tests_platform_gfx::pixelAt;

// Draws text and judges it by the pixels left on the screen. inkIn reduces an area to an Ink, the
// inclusive bounds and the count of its coloured pixels, which the tests hold against textWidth,
// textHeight or another drawing; where the exact shape matters they compare whole grids instead.
// Tests that draw repeatedly clear the screen in between, as leftover pixels would count as ink.
// An Ink without pixels keeps its starting values, with right and bottom below left and top.
struct Ink {
    int left = 10000, top = 10000, right = -1, bottom = -1;
    int pixels = 0;
    bool operator==(const Ink&) const = default;
};

// Where the pixels that are not colour 0 lie inside the given area.
Ink inkIn(int left, int top, int width, int height) {
    Ink ink;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (pixelAt(x, y) == 0) continue;
            // The new values are worked out from the old ones before ink is assigned. The starting
            // values let the first pixel set all four edges: (5, 7) gives left 5, top 7, right 5,
            // bottom 7 and a count of 1.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y), ink.pixels + 1};
        }
    }
    return ink;
}

class TextTest : public tests_platform_gfx::GraphicsTest {
   protected:
    void useSmallFont(int multX, int divX, int multY, int divY) {
        // USER_CHAR_SIZE makes the stroked font take its scale from the fractions set next instead
        // of a fixed size.
        platform::gfx::setTextStyle(platform::gfx::registerSmallFont(), platform::gfx::HORIZ_DIR,
                                    platform::gfx::USER_CHAR_SIZE);
        platform::gfx::setUserCharSize(multX, divX, multY, divY);
    }
    void useStandardScale() { useSmallFont(16, 8, 16, 8); }
};

TEST_F(TextTest, BitmapGlyphsAreTheCp866FontMagnifiedOverTheScreen) {
    const char* text = "Жё"_cp866;
    for (int size : {1, 2, 3}) {
        platform::gfx::clear();
        platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 5);
        // A coloured ground under the text shows that the clear bits of a glyph leave the screen
        // as it was: they must read 5, not 0.
        platform::gfx::bar(0, 0, 60, 30);
        platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, size);
        platform::gfx::setColor(10);
        platform::gfx::outTextXY(3, 2, text);
        std::string expected;
        for (int y = 0; y < 8 * size; ++y) {
            for (int x = 0; x < 16 * size; ++x) {
                // Finds the font bit behind each screen pixel. At size 2, x = 21 and y = 5 fall in
                // the second character, row 2, column 2, which is bit 5 of that row. The cast
                // keeps codes above 127 from becoming negative indexes.
                auto code = static_cast<uint8_t>(text[x / (8 * size)]);
                uint8_t row = platform::fonts::ROM_8X8[code * 8 + y / size];
                expected += (row >> (7 - x / size % 8)) & 1 ? 'A' : '5';
            }
            expected += '\n';
        }
        EXPECT_EQ(grid(3, 2, 16 * size, 8 * size), expected) << "magnification " << size;
    }
}

TEST_F(TextTest, BitmapSizesGrowWithTheMagnification) {
    for (int size : {1, 2, 5}) {
        platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, size);
        EXPECT_EQ(platform::gfx::textWidth("Ab╬"_cp866), 24 * size);
        EXPECT_EQ(platform::gfx::textHeight("Ab╬"_cp866), 8 * size);
    }
}

struct ScaleCase {
    int multY;
    int height;  // pixels
};

TEST_F(TextTest, StrokedHeightFollowsTheVerticalScaleOfEachMode) {
    // The font is 8 pixels high at scale 8 / 8, so the height in pixels equals the multiplier: 8 *
    // 23 / 8 = 23.
    const ScaleCase cases[] = {{8, 8}, {16, 16}, {23, 23}, {4, 4}};
    for (const ScaleCase& c : cases) {
        useSmallFont(16, 8, c.multY, 8);
        EXPECT_EQ(platform::gfx::textHeight("YН"_cp866), c.height) << c.multY << "/8";
    }
}

TEST_F(TextTest, StrokedWidthGrowsInProportionToTheHorizontalScale) {
    const char* text = "Задача Quiz"_cp866;
    useSmallFont(8, 8, 16, 8);
    int natural = platform::gfx::textWidth(text);
    EXPECT_GT(natural, 40);
    for (int mult : {16, 24, 64}) {
        useSmallFont(mult, 8, 16, 8);
        // The tolerance is one unscaled pixel at the new scale: 24 / 8 must give three times the
        // natural width, within 3 pixels.
        EXPECT_NEAR(platform::gfx::textWidth(text), natural * mult / 8, mult / 8) << mult << "/8";
    }
    useSmallFont(16, 8, 16, 8);
    EXPECT_EQ(platform::gfx::textWidth(""), 0);
}

TEST_F(TextTest, TheEditorsMenuBarFitsMode1WithRoomToSpare) {
    useStandardScale();
    const char* titles[] = {" Задача "_cp866, " Графика "_cp866, " Текст "_cp866, " Рамки "_cp866,
                            " Выход "_cp866};
    int right = 10 + 5 + 10;  // corner x1, leading and trailing margins
    // Each title takes its width plus 6. With the 25 above and five titles, the widths alone must
    // come to less than 485.
    for (const char* title : titles) right += platform::gfx::textWidth(title) + 6;
    EXPECT_LT(right, 540);
    const char* longestHint = "Операции с ответами (полями, содержащими ответы)"_cp866;
    EXPECT_LE(platform::gfx::textWidth(longestHint), platform::gfx::maxX() - 10);
    platform::gfx::outTextXY(100, 100, "Н"_cp866);  // a capital as tall as a 14 to 16 pixel font's
    // The area starts 10 pixels left of and above the text, so ink outside the cell is caught too.
    // The bounds are inclusive, hence the + 1 below.
    Ink capital = inkIn(90, 90, 40, 40);
    EXPECT_GE(capital.bottom - capital.top + 1, 10);
    EXPECT_LE(capital.bottom - capital.top + 1, 12);
    EXPECT_GE(capital.right - capital.left + 1, 8);
}

struct JustifyCase {
    int horizontal;
    int vertical;
};

TEST_F(TextTest, JustificationPutsTheTextsEdgeOrMiddleAtThePoint) {
    const JustifyCase cases[] = {
        {platform::gfx::CENTER_TEXT, platform::gfx::CENTER_TEXT},
        {platform::gfx::RIGHT_TEXT, platform::gfx::BOTTOM_TEXT},
        {platform::gfx::LEFT_TEXT, platform::gfx::CENTER_TEXT},
        {platform::gfx::CENTER_TEXT, platform::gfx::TOP_TEXT},
        {platform::gfx::RIGHT_TEXT, platform::gfx::TOP_TEXT},
    };
    const char* text = "Щиты █"_cp866;
    for (int font : {platform::gfx::DEFAULT_FONT, platform::gfx::SMALL_FONT}) {
        platform::gfx::setTextStyle(font, platform::gfx::HORIZ_DIR, 2);
        const int w = platform::gfx::textWidth(text), h = platform::gfx::textHeight(text);
        platform::gfx::clear();
        platform::gfx::setTextJustify(platform::gfx::LEFT_TEXT, platform::gfx::TOP_TEXT);
        platform::gfx::outTextXY(200, 100, text);
        // The text drawn from its top left corner is the reference. Each case moves the point by
        // as much as its justification should shift the text, so the ink must land on the same
        // pixels.
        const Ink reference = inkIn(150, 50, 300, 150);
        for (const JustifyCase& c : cases) {
            platform::gfx::clear();
            platform::gfx::setTextJustify(c.horizontal, c.vertical);
            // The right and bottom edges are the text's last pixels, hence the - 1. The bitmap
            // text here is 96 by 16, so the point is x = 248 for centre and 295 for right, y = 108
            // for centre and 115 for bottom.
            int x = 200 + (c.horizontal == platform::gfx::CENTER_TEXT ? w / 2 : 0) +
                    (c.horizontal == platform::gfx::RIGHT_TEXT ? w - 1 : 0);
            int y = 100 + (c.vertical == platform::gfx::CENTER_TEXT ? h / 2 : 0) +
                    (c.vertical == platform::gfx::BOTTOM_TEXT ? h - 1 : 0);
            platform::gfx::outTextXY(x, y, text);
            EXPECT_EQ(inkIn(150, 50, 300, 150), reference)
                << "font " << font << " justified " << c.horizontal << ", " << c.vertical;
        }
    }
    // Choosing a style must leave the justification alone, so the last case's right and top are
    // still expected.
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    platform::gfx::TextSettings settings;
    platform::gfx::getTextSettings(&settings);
    EXPECT_EQ(settings.horizontal, platform::gfx::RIGHT_TEXT);
    EXPECT_EQ(settings.vertical, platform::gfx::TOP_TEXT);
}

TEST_F(TextTest, TheBitmapFontCentresItsCellOnThePoint) {
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 2);
    platform::gfx::setTextJustify(platform::gfx::CENTER_TEXT, platform::gfx::CENTER_TEXT);
    platform::gfx::outTextXY(100, 50, "██"_cp866);
    // Two solid blocks at size 2 fill 32 by 16 pixels. Centred on (100, 50) they start at 100 - 16
    // = 84 and 50 - 8 = 42, and end at 115 and 57.
    EXPECT_EQ(inkIn(50, 20, 100, 60), (Ink{84, 42, 115, 57, 32 * 16}));
}

TEST_F(TextTest, EveryStrokedCharacterDrawsInsideItsCellAndOtherCodesAreLeftOut) {
    useSmallFont(8, 8, 8, 8);
    // Starts at 1 because code 0 would end the string and leave it empty.
    for (int code = 1; code < 256; ++code) {
        const char text[2] = {static_cast<char>(code), '\0'};
        platform::gfx::clear();
        platform::gfx::outTextXY(20, 20, text);
        const Ink ink = inkIn(0, 0, 60, 60);
        const int width = platform::gfx::textWidth(text);
        // The stroked font covers 0x20 to 0xF1. Codes outside it must neither draw nor advance,
        // and the space must advance without drawing.
        if (code < 0x20 || code > 0xF1) {
            EXPECT_EQ(width, 0) << "code " << code;
            EXPECT_EQ(ink.pixels, 0) << "code " << code;
            continue;
        }
        EXPECT_GT(width, 0) << "code " << code;
        if (code == ' ') {
            EXPECT_EQ(ink.pixels, 0);
            continue;
        }
        EXPECT_GT(ink.pixels, 0) << "code " << code;
        EXPECT_GE(ink.left, 20) << "code " << code;
        // The cell's last column is 19 + width, so a stroke may touch one column past it; the
        // bottom limit allows one row in the same way.
        EXPECT_LE(ink.right, 20 + width) << "code " << code;
        EXPECT_GE(ink.top, 19) << "code " << code;  // a breve may reach a pixel above
        EXPECT_LE(ink.bottom, 20 + platform::gfx::textHeight(text)) << "code " << code;
    }
}

// The composed letters carry their mark over the letter they are made from.
TEST_F(TextTest, ComposedCyrillicLettersAddTheirMark) {
    useStandardScale();
    const char* pairs[][2] = {
        {"Й"_cp866, "И"_cp866}, {"Ё"_cp866, "Е"_cp866}, {"ё"_cp866, "е"_cp866}};
    for (const auto& pair : pairs) {
        platform::gfx::clear();
        platform::gfx::outTextXY(20, 20, pair[1]);
        const Ink plain = inkIn(0, 0, 80, 80);
        platform::gfx::clear();
        platform::gfx::outTextXY(20, 20, pair[0]);
        const Ink marked = inkIn(0, 0, 80, 80);
        // The mark must rise at least two pixels above the plain letter: with a plain top of 24,
        // the marked one starts at 22 or higher.
        EXPECT_LT(marked.top, plain.top - 1);
        EXPECT_EQ(marked.bottom, plain.bottom);
        EXPECT_GT(marked.pixels, plain.pixels);
    }
    platform::gfx::clear();
    platform::gfx::outTextXY(20, 20, "э"_cp866);
    const std::string reversedEs = grid(20, 20, 40, 16);
    platform::gfx::clear();
    platform::gfx::outTextXY(20, 20, "с"_cp866);
    EXPECT_NE(grid(20, 20, 40, 16), reversedEs);
    // The two letters must differ in pixels but take the same width.
    EXPECT_EQ(platform::gfx::textWidth("э"_cp866), platform::gfx::textWidth("с"_cp866));
}

TEST_F(TextTest, BoxDrawingCharactersAreAPlainBox) {
    useStandardScale();
    platform::gfx::outTextXY(20, 20, "╬"_cp866);
    const std::string box = grid(20, 20, 20, 16);
    platform::gfx::clear();
    platform::gfx::outTextXY(20, 20, "░"_cp866);
    // Two quite different characters must give identical pixels, as both are drawn as the same
    // box.
    EXPECT_EQ(grid(20, 20, 20, 16), box);
    const Ink ink = inkIn(0, 0, 80, 80);
    // Two empty drawings would also have matched, so the box must have real size: at least 10 rows
    // and 6 columns.
    EXPECT_GT(ink.bottom - ink.top, 8);
    EXPECT_GT(ink.right - ink.left, 4);
}

}  // namespace
