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

namespace bios {

namespace {

constexpr uint8_t BLANK_ATTRIBUTE = 0x07;

struct VideoBios {
    uint8_t mode = MODE_TEXT;
    const uint8_t* table = fonts::ROM_8X16;
    uint8_t charHeight = 16;
};

VideoBios videoBios;

struct ModeInfo {
    uint8_t mode;
    const char* logName;  // as the event log names the mode
    int heightPx;
    const uint8_t* table;
    uint8_t charHeight;
};

constexpr ModeInfo MODES[] = {
    {MODE_TEXT, "text", 400, fonts::ROM_8X16, 16},
    {MODE_EGA_200, "0", 200, fonts::ROM_8X8, 8},
    {MODE_EGA_350, "1", 350, fonts::ROM_8X14, 14},
    {MODE_VGA_480, "2", 480, fonts::ROM_8X16, 16},
};

const ModeInfo* findMode(uint8_t mode) {
    for (const ModeInfo& info : MODES) {
        if (info.mode == mode) return &info;
    }
    return nullptr;
}

void blankRow(vga::TextCell* row, int left, int right, uint8_t attribute) {
    for (int column = left; column <= right; ++column) row[column] = {' ', attribute};
}

// The console copy of headless runs: the character as UTF-8 on standard output.
void copyToStandardOutput(uint8_t character) {
    if (machine::video() != machine::Video::HEADLESS) return;
    char byte = static_cast<char>(character);
    std::string utf8 = cp866::toUtf8(&byte, 1);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    if (character == '\n') std::fflush(stdout);
}

void lineFeed(uint8_t* row) {
    if (*row + 1 < vga::TEXT_ROWS) {
        ++*row;
        return;
    }
    uint8_t attribute = vga::textCells()[(vga::TEXT_ROWS - 1) * vga::TEXT_COLUMNS].attribute;
    scrollUp(1, attribute, 0, 0, vga::TEXT_ROWS - 1, vga::TEXT_COLUMNS - 1);
}

constexpr uint8_t TAB_COLUMNS = 8;

// Writes a character at the cursor and moves it on, wrapping at the right edge.
void putCharacter(uint8_t character, uint8_t* row, uint8_t* column) {
    if (*column >= vga::TEXT_COLUMNS) {
        *column = 0;
        lineFeed(row);
    }
    vga::changeTextCells(*row, *column, *row, *column)[*row * vga::TEXT_COLUMNS + *column]
        .character = character;
    if (++*column == vga::TEXT_COLUMNS) {
        *column = 0;
        lineFeed(row);
    }
}

}  // namespace

void setVideoMode(uint8_t mode) {
    const ModeInfo* info = findMode(mode);
    assert(info != nullptr && "bios::setVideoMode: only modes 0x03, 0x0E, 0x10 and 0x12 exist");
    videoBios = {mode, info->table, info->charHeight};
    vga::resetController();
    vga::resetPalette();
    if (mode == MODE_TEXT) {
        scrollUp(0, BLANK_ATTRIBUTE, 0, 0, vga::TEXT_ROWS - 1, vga::TEXT_COLUMNS - 1);
        setCursor(0, 0);
        vga::setDisplay(vga::Display::TEXT, info->heightPx);
    } else {
        for (int p = 0; p < vga::PLANES; ++p) std::memset(vga::plane(p), 0, vga::PLANE_SIZE);
        vga::setDisplay(vga::Display::GRAPHICS, info->heightPx);
    }
    machine::logEvent("mode %s", info->logName);
}

uint8_t videoMode() {
    return videoBios.mode;
}

void scrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
              uint8_t right) {
    int lastRow = bottom < vga::TEXT_ROWS ? bottom : vga::TEXT_ROWS - 1;
    int lastColumn = right < vga::TEXT_COLUMNS ? right : vga::TEXT_COLUMNS - 1;
    if (top > lastRow || left > lastColumn) return;
    int height = lastRow - top + 1;
    int shift = lines == 0 || lines > height ? height : lines;
    vga::TextCell* cells = vga::changeTextCells(top, left, lastRow, lastColumn);
    for (int row = top; row <= lastRow; ++row) {
        vga::TextCell* target = cells + row * vga::TEXT_COLUMNS;
        if (row + shift <= lastRow) {
            const vga::TextCell* source = target + shift * vga::TEXT_COLUMNS;
            std::memmove(target + left, source + left,
                         sizeof(vga::TextCell) * (lastColumn - left + 1));
        } else {
            blankRow(target, left, lastColumn, attribute);
        }
    }
}

void setCursor(uint8_t row, uint8_t column) {
    vga::setTextCursor(row, column);
}

void cursor(uint8_t* row, uint8_t* column) {
    int r = 0, c = 0;
    vga::textCursor(&r, &c);
    *row = static_cast<uint8_t>(r);
    *column = static_cast<uint8_t>(c);
}

void teletype(uint8_t character) {
    copyToStandardOutput(character);
    uint8_t row = 0, column = 0;
    cursor(&row, &column);
    if (row >= vga::TEXT_ROWS) row = vga::TEXT_ROWS - 1;
    switch (character) {
        case '\r':
            column = 0;
            break;
        case '\n':
            lineFeed(&row);
            break;
        case '\b':
            if (column > 0) --column;
            break;
        case '\a':
            bell();
            break;
        case '\t':
            // The programs reach the teletype through DOS's console output, which
            // expands a tab with blanks to the next multiple of 8 columns.
            do {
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
    machine::logEvent("bell");
    machine::activeFrontend().bell();
}

const uint8_t* characterTable() {
    return videoBios.table;
}

uint8_t charHeight() {
    return videoBios.charHeight;
}

const uint8_t* textModeFont() {
    return fonts::ROM_8X16;
}

}  // namespace bios
