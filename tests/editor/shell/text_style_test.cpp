// The text-style state: heights and widths in the BIOS font and in the stroked font
// at each mode's scale, the metrics of each display mode, and drawText in both styles.
#include "editor/shell/text_style.h"

#include <gtest/gtest.h>

#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"

namespace {

class TextStyle : public ::testing::Test {
   protected:
    void SetUp() override {
        int driver = gfx::VGA;
        int mode = gfx::MODE_EGA_350;
        gfx::open(&driver, &mode, "");
        ASSERT_EQ(gfx::result(), gfx::OK);
        smallFont = static_cast<int16_t>(gfx::registerSmallFont());
    }
    void TearDown() override { gfx::close(); }

    int16_t smallFont = 0;
    text::TextStyle style;
};

TEST_F(TextStyle, BiosFontLinesAreSixteenHighInEveryModeAndEightPixelsACharacter) {
    gfx::setMode(gfx::MODE_EGA_200);
    text::setDisplayMetrics(style, gfx::MODE_EGA_200);
    text::selectTextStyle(style, text::BIOS_FONT);
    EXPECT_EQ(style.romFont.glyphHeight, 8);
    EXPECT_EQ(style.textHeight, 16);
    EXPECT_EQ(text::lineStep(style), 18);
    EXPECT_EQ(text::textWidth(style, "Жук ╬"_cp866), 40);
    EXPECT_EQ(style.romFont.table, bios::characterTable());
    EXPECT_EQ(style.romFont.tableRows, 8);
}

TEST_F(TextStyle, StrokedFontTakesTheVerticalScaleOfTheMode) {
    int16_t heights[3] = {};
    for (int16_t mode : {0, 1, 2}) {
        gfx::setMode(mode);
        EXPECT_EQ(text::setDisplayMetrics(style, mode), mode);
        text::selectTextStyle(style, smallFont);
        heights[mode] = style.textHeight;
        EXPECT_EQ(heights[mode], gfx::textHeight("YН"_cp866));
        gfx::TextSettings settings;
        gfx::getTextSettings(&settings);
        EXPECT_EQ(settings.font, smallFont);
        EXPECT_EQ(settings.charSize, gfx::USER_CHAR_SIZE);
    }
    EXPECT_LT(heights[0], heights[1]);  // scales 8, 16 and 23 over 8
    EXPECT_LT(heights[1], heights[2]);
    EXPECT_EQ(style.scaleYNum, 23);
    EXPECT_EQ(std::tie(style.outerMargin, style.innerMargin),
              std::make_tuple(int16_t{3}, int16_t{2}));
}

TEST_F(TextStyle, AnotherModeValueOnlyReadsTheFontTableAgain) {
    text::setDisplayMetrics(style, gfx::MODE_EGA_200);
    gfx::setMode(gfx::MODE_VGA_480);
    EXPECT_EQ(text::setDisplayMetrics(style, 7), 7);
    EXPECT_EQ(style.romFont.glyphHeight, 8);
    EXPECT_EQ(style.outerMargin, 2);
    EXPECT_EQ(style.romFont.tableRows, 16);
}

TEST_F(TextStyle, DrawTextKeepsTheDrawingColourAndTheBiosFormFillsRowsBelowY) {
    gfx::setColor(9);
    text::selectTextStyle(style, smallFont);
    text::drawText(style, 14, 10, 10, "Ш"_cp866);
    EXPECT_EQ(gfx::color(), 9);
    text::setDisplayMetrics(style, gfx::MODE_EGA_350);
    text::selectTextStyle(style, text::BIOS_FONT);
    gfx::clear();
    text::drawText(style, 12, 8, 100, "\xDB");  // the full block: every glyph row lit
    EXPECT_EQ(gfx::getPixel(8, 100), 0);
    EXPECT_EQ(gfx::getPixel(8, 101), 12);
    EXPECT_EQ(gfx::getPixel(15, 114), 12);
    EXPECT_EQ(gfx::getPixel(8, 115), 0);
    EXPECT_EQ(vga::graphicsRegister(vga::GC_BIT_MASK), 0xFF);
    gfx::putPixel(0, 0, 5);  // the library's own drawing still works
    EXPECT_EQ(gfx::getPixel(0, 0), 5);
}

}  // namespace
