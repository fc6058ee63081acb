#pragma once
// Text in the video BIOS font written straight into EGA/VGA display memory through
// the graphics controller (write mode 2, bit mask, latches), plain or slanted. Only
// glyph pixels change; writes outside the screen's rows and columns are dropped.
#include <cstdint>

namespace platform::text {

constexpr uint16_t SLANT_FLAG = 0x1000;  // added to x: the slanted face
constexpr uint16_t COLUMN_MASK = 0x3FF;  // bits of x that hold the pixel column

// Function select values of the graphics controller: how the glyph's pixels combine
// with what the screen holds.
constexpr uint8_t LOGIC_REPLACE = 0;
constexpr uint8_t LOGIC_AND = 1;
constexpr uint8_t LOGIC_OR = 2;
constexpr uint8_t LOGIC_XOR = 3;

// A video BIOS font: table holds 256 glyphs of tableRows bytes each (the graphics
// character table); glyphHeight rows of a glyph are drawn, those past tableRows empty.
struct RomFont {
    const uint8_t* table = nullptr;
    uint8_t tableRows = 0;
    uint8_t glyphHeight = 8;
};

// Rows y + 1 to y + font.glyphHeight, combined by logicOp; colour's low 4 bits are the
// colour.
void drawRomText(uint16_t x, int16_t y, uint16_t colour, const char* text, const RomFont& font,
                 uint8_t logicOp);

}  // namespace platform::text
