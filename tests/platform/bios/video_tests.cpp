// The video BIOS on the text cells: scrolling windows, the teletype's controls,
// wrapping and scrolling, and the character table of each mode.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/video.h"
#include "platform/fonts/rom_fonts.h"
#include "platform/vga/vga.h"

namespace {

// The characters of rows [top, top + count) and columns [left, left + width).
std::string region(int top, int count, int left, int width) {
    // Each row is closed with a bar, so blanks at the end of a row stay visible in the expected
    // strings.
    std::string text;
    for (int row = top; row < top + count; ++row) {
        for (int column = left; column < left + width; ++column) {
            text += static_cast<char>(
                platform::vga::textCells()[row * platform::vga::TEXT_COLUMNS + column].character);
        }
        text += '|';
    }
    return text;
}

// Writes from column 0 through the teletype, so control characters in the text act as controls and
// the cursor stays where the text ends.
void put(int row, const char* text) {
    platform::bios::setCursor(static_cast<uint8_t>(row), 0);
    for (const char* c = text; *c; ++c) platform::bios::teletype(static_cast<uint8_t>(*c));
}

class VideoTest : public testing::Test {
   protected:
    // Setting the text mode also blanks the text cells, so no test sees what an earlier one wrote.
    void SetUp() override { platform::bios::setVideoMode(platform::bios::MODE_TEXT); }
};

TEST_F(VideoTest, ScrollMovesOnlyTheWindowAndFillsWithTheAttribute) {
    put(0, "abcd");
    put(1, "efgh");
    put(2, "ijkl");
    // The arguments are lines, attribute, top, left, bottom and right, with both corners inside
    // the window. Here rows 0 to 2 of columns 1 and 2 move up: fg replaces bc, jk replaces fg, and
    // the last row gets two blanks with attribute 0x1F.
    platform::bios::scrollUp(1, 0x1F, 0, 1, 2, 2);
    EXPECT_EQ(region(0, 3, 0, 4), "afgd|ejkh|i  l|");
    EXPECT_EQ(platform::vga::textCells()[2 * platform::vga::TEXT_COLUMNS + 1].attribute, 0x1F);
    EXPECT_EQ(platform::vga::textCells()[2 * platform::vga::TEXT_COLUMNS + 0].attribute, 0x07);
    platform::bios::scrollUp(0, 0x70, 0, 0, 1, 3);  // 0 lines blanks the window
    EXPECT_EQ(region(0, 3, 0, 4), "    |    |i  l|");
    platform::bios::scrollUp(1, 0x07, 20, 70, 200, 200);  // a window past the screen is cut to it
    EXPECT_EQ(region(0, 3, 0, 4), "    |    |i  l|");
}

TEST_F(VideoTest, TeletypeActsOnCarriageReturnLineFeedAndBackspace) {
    // X overwrites a after the carriage return. The line feed keeps column 1, so c lands there;
    // two backspaces go back to column 0 for Y, and the last one returns there. Backspace moves
    // the cursor without erasing, which is why c survives.
    put(0, "ab\rX\nc\b\bY\b");
    EXPECT_EQ(region(0, 2, 0, 3), "Xb |Yc |");
    uint8_t row = 0, column = 0;
    platform::bios::cursor(&row, &column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
}

TEST_F(VideoTest, TabMovesWithBlanksToTheNextMultipleOfEightColumns) {
    put(0, "xxxxxxxxxxxx");
    // The tabs go from column 2 to 8, from 9 to 16 and from 16 to 24. The blanks they write wipe
    // out the x characters of the first line.
    put(0, "ab\tc\t\td");
    EXPECT_EQ(region(0, 1, 0, 26), "ab      c               d |");
    platform::bios::setCursor(1, 77);
    platform::bios::teletype('\t');  // from the last tab stop the tab wraps to the next row
    uint8_t row = 0, column = 0;
    platform::bios::cursor(&row, &column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 0);
}

TEST_F(VideoTest, TeletypeWrapsAtTheLastColumnAndScrollsAtTheBottom) {
    put(0, "top");
    platform::bios::setCursor(24, 78);
    // p and q fill columns 78 and 79 of the bottom row. The wrap then scrolls the screen, so pq is
    // found on row 23 and rs starts row 24.
    for (char c : std::string("pqrs")) platform::bios::teletype(static_cast<uint8_t>(c));
    EXPECT_EQ(region(22, 2, 78, 2), "  |pq|");
    EXPECT_EQ(region(24, 1, 0, 2), "rs|");
    EXPECT_NE(region(0, 1, 0, 3), "top|") << "the screen must have scrolled one line";
    platform::bios::setCursor(3, 200);  // a cursor set past the row goes on at the next row
    platform::bios::teletype('Z');
    EXPECT_EQ(region(4, 1, 0, 1), "Z|");
}

TEST_F(VideoTest, EachModeGivesItsCharacterTableAndScreenHeight) {
    struct ModeCase {
        uint8_t mode;
        const uint8_t* table;
        uint8_t charHeight;
        int heightPx;
    };
    // The height divided by the character height gives the text rows: 25 in each mode but the
    // 480-line one, which has 30.
    const ModeCase cases[] = {{platform::bios::MODE_EGA_200, platform::fonts::ROM_8X8, 8, 200},
                              {platform::bios::MODE_EGA_350, platform::fonts::ROM_8X14, 14, 350},
                              {platform::bios::MODE_VGA_480, platform::fonts::ROM_8X16, 16, 480},
                              {platform::bios::MODE_TEXT, platform::fonts::ROM_8X16, 16, 400}};
    for (const ModeCase& c : cases) {
        platform::bios::setVideoMode(c.mode);
        EXPECT_EQ(platform::bios::videoMode(), c.mode);
        EXPECT_EQ(platform::bios::characterTable(), c.table);
        EXPECT_EQ(platform::bios::charHeight(), c.charHeight);
        EXPECT_EQ(platform::vga::heightPx(), c.heightPx);
    }
}

TEST_F(VideoTest, GraphicsModesClearThePlanesAndKeepTheTextScreen) {
    put(0, "kept");
    // Marks one plane byte and one palette register so that the mode set below has something to
    // undo.
    platform::vga::plane(2)[1234] = 0x5A;
    platform::vga::setPaletteRegister(1, 0x3F);
    platform::bios::setVideoMode(platform::bios::MODE_EGA_350);
    EXPECT_EQ(platform::vga::display(), platform::vga::Display::GRAPHICS);
    EXPECT_EQ(platform::vga::plane(2)[1234], 0);
    EXPECT_EQ(platform::vga::paletteRegister(1), 1) << "a mode set loads the default palette";
    EXPECT_EQ(region(0, 1, 0, 4), "kept|");
    // The teletype goes on writing text cells in a graphics mode. The cursor also survived the
    // mode set, since the mark lands right behind the word.
    platform::bios::teletype('!');
    EXPECT_EQ(region(0, 1, 0, 5), "kept!|");
    // Unlike the graphics mode set above, setting the text mode clears the text cells.
    platform::bios::setVideoMode(platform::bios::MODE_TEXT);
    EXPECT_EQ(region(0, 1, 0, 5), "     |");
}

}  // namespace
