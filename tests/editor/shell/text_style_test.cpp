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
    // The font is registered once the graphics are open, and each test selects it by the number
    // returned. A failed open shows up in result(), which stops the test here.
    void SetUp() override {
        int driver = platform::gfx::VGA;
        int mode = platform::gfx::MODE_EGA_350;
        platform::gfx::open(&driver, &mode, "");
        ASSERT_EQ(platform::gfx::result(), platform::gfx::OK);
        smallFont = static_cast<int16_t>(platform::gfx::registerSmallFont());
    }
    void TearDown() override { platform::gfx::close(); }

    int16_t smallFont = 0;
    editor::shell::TextStyle style;
};

TEST_F(TextStyle, BiosFontLinesAreSixteenHighInEveryModeAndEightPixelsACharacter) {
    // The mode is switched before the metrics are set, since setDisplayMetrics reads the character
    // table of the mode in force.
    platform::gfx::setMode(platform::gfx::MODE_EGA_200);
    editor::shell::setDisplayMetrics(style, platform::gfx::MODE_EGA_200);
    editor::shell::selectTextStyle(style, editor::shell::BIOS_FONT);
    EXPECT_EQ(style.romFont.glyphHeight, 8);
    // The line height is 16 although the glyphs have 8 rows here, and the line step adds 2. The
    // five characters below take 5 * 8 = 40 pixels.
    EXPECT_EQ(style.textHeight, 16);
    EXPECT_EQ(editor::shell::lineStep(style), 18);
    EXPECT_EQ(editor::shell::textWidth(style, "Жук ╬"_cp866), 40);
    EXPECT_EQ(style.romFont.table, platform::bios::characterTable());
    EXPECT_EQ(style.romFont.tableRows, 8);
}

TEST_F(TextStyle, StrokedFontTakesTheVerticalScaleOfTheMode) {
    int16_t heights[3] = {};
    for (int16_t mode : {0, 1, 2}) {
        platform::gfx::setMode(mode);
        EXPECT_EQ(editor::shell::setDisplayMetrics(style, mode), mode);
        editor::shell::selectTextStyle(style, smallFont);
        heights[mode] = style.textHeight;
        // The style's stored height has to agree with what the graphics library measures under the
        // settings just selected, or layouts would drift from the drawn text.
        EXPECT_EQ(heights[mode], platform::gfx::textHeight("YН"_cp866));
        platform::gfx::TextSettings settings;
        platform::gfx::getTextSettings(&settings);
        EXPECT_EQ(settings.font, smallFont);
        EXPECT_EQ(settings.charSize, platform::gfx::USER_CHAR_SIZE);
    }
    EXPECT_LT(heights[0], heights[1]);  // scales 8, 16 and 23 over 8
    EXPECT_LT(heights[1], heights[2]);
    // The style still holds the values of the last mode in the loop, 2, so the scale and both
    // margins are checked for that mode.
    EXPECT_EQ(style.scaleYNum, 23);
    EXPECT_EQ(std::tie(style.outerMargin, style.innerMargin),
              std::make_tuple(int16_t{3}, int16_t{2}));
}

TEST_F(TextStyle, AnotherModeValueOnlyReadsTheFontTableAgain) {
    editor::shell::setDisplayMetrics(style, platform::gfx::MODE_EGA_200);
    platform::gfx::setMode(platform::gfx::MODE_VGA_480);
    // 7 is not one of the modes with metrics of their own. It is returned as given, and glyph
    // height 8 and outer margin 2 stay from the 200-line mode, while the table rows become 16 from
    // the 480-line mode now active.
    EXPECT_EQ(editor::shell::setDisplayMetrics(style, 7), 7);
    EXPECT_EQ(style.romFont.glyphHeight, 8);
    EXPECT_EQ(style.outerMargin, 2);
    EXPECT_EQ(style.romFont.tableRows, 16);
}

TEST_F(TextStyle, DrawTextKeepsTheDrawingColourAndTheBiosFormFillsRowsBelowY) {
    platform::gfx::setColor(9);
    editor::shell::selectTextStyle(style, smallFont);
    editor::shell::drawText(style, 14, 10, 10, "Ш"_cp866);
    EXPECT_EQ(platform::gfx::color(), 9);
    editor::shell::setDisplayMetrics(style, platform::gfx::MODE_EGA_350);
    editor::shell::selectTextStyle(style, editor::shell::BIOS_FONT);
    // Clearing removes the stroked letter, so the pixels read below come from the BIOS text alone.
    platform::gfx::clear();
    editor::shell::drawText(style, 12, 8, 100, "\xDB");  // the full block: every glyph row lit
    // The glyph starts one row below the given y: its 14 rows cover 101 to 114, with 100 and 115
    // left dark. Its 8 columns run from 8 to 15.
    EXPECT_EQ(platform::gfx::getPixel(8, 100), 0);
    EXPECT_EQ(platform::gfx::getPixel(8, 101), 12);
    EXPECT_EQ(platform::gfx::getPixel(15, 114), 12);
    EXPECT_EQ(platform::gfx::getPixel(8, 115), 0);
    // The bit mask must be back at 0xFF, with all eight pixels of a byte writable; a leftover mask
    // would cut holes in whatever the library draws next.
    EXPECT_EQ(platform::vga::graphicsRegister(platform::vga::GC_BIT_MASK), 0xFF);
    platform::gfx::putPixel(0, 0, 5);  // the library's own drawing still works
    EXPECT_EQ(platform::gfx::getPixel(0, 0), 5);
}

}  // namespace
