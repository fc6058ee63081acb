// The video BIOS: mode set, window scroll, cursor and teletype on the text cells,
// and the character table of each mode.
#include "platform/bios/video.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "platform/charset/cp866.h"
#include "platform/fonts/rom_fonts.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/vga/vga.h"

namespace platform::bios {

namespace {

constexpr uint8_t BLANK_ATTRIBUTE = 0x07;

// The current mode with the glyph table and height that belong to it. The three change together in
// setVideoMode, so characterTable() and charHeight() agree with each other. The defaults describe
// text mode, so both also answer before the first mode set.
struct VideoBios {
    uint8_t mode = MODE_TEXT;
    const uint8_t* table = platform::fonts::ROM_8X16;
    uint8_t charHeight = 16;
};

VideoBios videoBios;

// One row for each supported mode. A new mode needs its row here, or findMode returns null and
// setVideoMode stops at its assertion.
struct ModeInfo {
    uint8_t mode;
    const char* logName;  // as the event log names the mode
    int heightPx;
    const uint8_t* table;
    uint8_t charHeight;
};

constexpr ModeInfo MODES[] = {
    {MODE_TEXT, "text", 400, platform::fonts::ROM_8X16, 16},
    {MODE_EGA_200, "0", 200, platform::fonts::ROM_8X8, 8},
    {MODE_EGA_350, "1", 350, platform::fonts::ROM_8X14, 14},
    {MODE_VGA_480, "2", 480, platform::fonts::ROM_8X16, 16},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a mode number
// that has no row.
const ModeInfo* findMode(uint8_t mode) {
    for (const ModeInfo& info : MODES) {
        if (info.mode == mode) return &info;
    }
    return nullptr;
}

// Both bounds are inclusive, and row points at column 0 of the screen row rather than at left.
// Nothing is written when left is greater than right.
void blankRow(platform::vga::TextCell* row, int left, int right, uint8_t attribute) {
    for (int column = left; column <= right; ++column) row[column] = {' ', attribute};
}

// The console copy of headless runs: the character as UTF-8 on standard output.
void copyToStandardOutput(uint8_t character) {
    if (platform::machine::video() != platform::machine::Video::HEADLESS) return;
    char byte = static_cast<char>(character);
    std::string utf8 = platform::charset::toUtf8(&byte, 1);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    if (character == '\n') std::fflush(stdout);
}

// Moves down one row and leaves the column to the caller. On the bottom row the screen scrolls
// instead and *row stays put; the new blank row takes the attribute of the bottom row's first
// cell, read before the scroll moves it.
void lineFeed(uint8_t* row) {
    if (*row + 1 < platform::vga::TEXT_ROWS) {
        ++*row;
        return;
    }
    uint8_t attribute =
        platform::vga::textCells()[(platform::vga::TEXT_ROWS - 1) * platform::vga::TEXT_COLUMNS]
            .attribute;
    scrollUp(1, attribute, 0, 0, platform::vga::TEXT_ROWS - 1, platform::vga::TEXT_COLUMNS - 1);
}

constexpr uint8_t TAB_COLUMNS = 8;

// Writes a character at the cursor and moves it on, wrapping at the right edge.
void putCharacter(uint8_t character, uint8_t* row, uint8_t* column) {
    // A cursor set past the right edge is brought to the start of the next row before it is used
    // as an index.
    if (*column >= platform::vga::TEXT_COLUMNS) {
        *column = 0;
        lineFeed(row);
    }
    // Just the character is replaced, so the cell keeps the colours it had.
    platform::vga::changeTextCells(*row, *column, *row,
                                   *column)[*row * platform::vga::TEXT_COLUMNS + *column]
        .character = character;
    // Wrapping happens at once: a character in column 79 of 80 leaves the cursor at column 0 of
    // the next row, and on the bottom row it scrolls the screen.
    if (++*column == platform::vga::TEXT_COLUMNS) {
        *column = 0;
        lineFeed(row);
    }
}

}  // namespace

void setVideoMode(uint8_t mode) {
    const ModeInfo* info = findMode(mode);
    // The mode must be one of the four in MODES, because info is read on the next line.
    assert(info != nullptr && "bios::setVideoMode: only modes 0x03, 0x0E, 0x10 and 0x12 exist");
    videoBios = {mode, info->table, info->charHeight};
    platform::vga::resetController();
    platform::vga::resetPalette();
    if (mode == MODE_TEXT) {
        // A scroll by 0 lines blanks the whole window, which here is the full screen.
        scrollUp(0, BLANK_ATTRIBUTE, 0, 0, platform::vga::TEXT_ROWS - 1,
                 platform::vga::TEXT_COLUMNS - 1);
        setCursor(0, 0);
        platform::vga::setDisplay(platform::vga::Display::TEXT, info->heightPx);
    } else {
        // Graphics modes clear the four-colour-bit planes instead, and the text cells keep their
        // contents.
        for (int p = 0; p < platform::vga::PLANES; ++p)
            std::memset(platform::vga::plane(p), 0, platform::vga::PLANE_SIZE);
        platform::vga::setDisplay(platform::vga::Display::GRAPHICS, info->heightPx);
    }
    platform::machine::logEvent("mode %s", info->logName);
}

uint8_t videoMode() {
    return videoBios.mode;
}

void scrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
              uint8_t right) {
    int lastRow = bottom < platform::vga::TEXT_ROWS ? bottom : platform::vga::TEXT_ROWS - 1;
    int lastColumn = right < platform::vga::TEXT_COLUMNS ? right : platform::vga::TEXT_COLUMNS - 1;
    // An inverted window, or one that starts outside the screen, changes nothing.
    if (top > lastRow || left > lastColumn) return;
    int height = lastRow - top + 1;
    int shift = lines == 0 || lines > height ? height : lines;
    platform::vga::TextCell* cells = platform::vga::changeTextCells(top, left, lastRow, lastColumn);
    // Rows go from top to bottom because each one is filled from a row below it; the other
    // direction would overwrite rows before they were copied. With rows 5 to 9 and a shift of 2,
    // rows 5 to 7 take 7 to 9, then 8 and 9 are blanked.
    for (int row = top; row <= lastRow; ++row) {
        platform::vga::TextCell* target = cells + row * platform::vga::TEXT_COLUMNS;
        if (row + shift <= lastRow) {
            const platform::vga::TextCell* source = target + shift * platform::vga::TEXT_COLUMNS;
            std::memmove(target + left, source + left,
                         sizeof(platform::vga::TextCell) * (lastColumn - left + 1));
        } else {
            blankRow(target, left, lastColumn, attribute);
        }
    }
}

// Adds no range check of its own; teletype and putCharacter bring an outlying position back onto
// the screen.
void setCursor(uint8_t row, uint8_t column) {
    platform::vga::setTextCursor(row, column);
}

void cursor(uint8_t* row, uint8_t* column) {
    int r = 0, c = 0;
    platform::vga::textCursor(&r, &c);
    *row = static_cast<uint8_t>(r);
    *column = static_cast<uint8_t>(c);
}

void teletype(uint8_t character) {
    copyToStandardOutput(character);
    uint8_t row = 0, column = 0;
    cursor(&row, &column);
    // The row indexes the cells later, so it is held to the last one; putCharacter takes care of
    // the column.
    if (row >= platform::vga::TEXT_ROWS) row = platform::vga::TEXT_ROWS - 1;
    switch (character) {
        case '\r':
            column = 0;
            break;
        case '\n':
            lineFeed(&row);
            break;
        case '\b':
            // Backspace only moves the cursor: it erases nothing and stops at column 0.
            if (column > 0) --column;
            break;
        case '\a':
            bell();
            break;
        case '\t':
            // The programs reach the teletype through DOS's console output, which
            // expands a tab with blanks to the next multiple of 8 columns.
            do {
                // At least one blank is written, so from column 8 a tab goes on to 16. From column
                // 78 it fills 78 and 79, then wraps to column 0, which also ends the loop.
                putCharacter(' ', &row, &column);
            } while (column % TAB_COLUMNS != 0);
            break;
        default:
            putCharacter(character, &row, &column);
            break;
    }
    setCursor(row, column);
}

void bell() {
    platform::machine::logEvent("bell");
    platform::machine::activeFrontend().bell();
}

const uint8_t* characterTable() {
    return videoBios.table;
}

uint8_t charHeight() {
    return videoBios.charHeight;
}

}  // namespace platform::bios
