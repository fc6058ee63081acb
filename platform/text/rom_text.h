#pragma once
// Text in the video BIOS font written straight into EGA/VGA display memory through
// the graphics controller (write mode 2, bit mask, latches), plain or slanted. Only
// glyph pixels change; writes outside the screen's rows and columns are dropped.
#include <cstdint>

namespace text {

constexpr uint16_t SLANT_FLAG = 0x1000;  // added to x: the slanted face
constexpr uint16_t COLUMN_MASK = 0x3FF;  // bits of x that hold the pixel column

// In the text style: style.textLogicOp, style.romGlyphHeight and style.fontTable.
// Rows y + 1 to y + romGlyphHeight; colour's low 4 bits are the colour.
void drawRomText(uint16_t x, int16_t y, uint16_t colour, const char* text);

// Always replace, with the caller's own glyph height and table
// (256 glyphs of tableRows bytes each; rows past tableRows draw as empty).
void drawRomTextReplace(uint16_t colour, uint16_t x, int16_t y, const char* text,
                        uint8_t glyphHeight, const uint8_t* fontTable, uint8_t tableRows);

}  // namespace text
