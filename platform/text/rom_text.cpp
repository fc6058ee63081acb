// Each glyph row is rotated right by the bit offset s and written as two masked
// writes: its left part into the current byte, the spilled bits OR-ed into the next.
// Write mode 2 spreads the colour's four bits to every plane at the masked pixels,
// combined with the latches (loaded by a read just before) by the function select.
#include "platform/text/rom_text.h"

#include <cassert>

#include "platform/vga/vga.h"

namespace platform::text {

namespace {

struct RomPen {
    const uint8_t* table;
    uint8_t tableRows;
    uint8_t colour;
};

void selectRegister(uint8_t index, uint8_t value) {
    platform::vga::outPort(platform::vga::GC_INDEX, index);
    platform::vga::outPort(platform::vga::GC_DATA, value);
}

uint8_t rotateRight(uint8_t byte, int s) {
    return static_cast<uint8_t>((byte >> s) | (byte << ((8 - s) & 7)));
}

// Bit mask (index 8 is selected), latch read, colour write.
void writeMasked(int32_t offset, uint8_t bits, uint8_t colour) {
    platform::vga::outPort(platform::vga::GC_DATA, bits);
    platform::vga::readMemory(static_cast<uint32_t>(offset));
    platform::vga::writeMemory(static_cast<uint32_t>(offset), colour);
}

// One pixel row of the string; bytes right of column 79 are dropped, not wrapped.
void drawGlyphRow(const RomPen& pen, const char* text, int glyphRow, int32_t rowOffset, int column,
                  int s) {
    const uint8_t leftMask = static_cast<uint8_t>(0xFF >> s);
    uint8_t carry = 0;
    for (const char* c = text;; ++c, ++column) {
        if (column >= platform::vga::BYTES_PER_ROW) return;
        const auto code = static_cast<uint8_t>(*c);
        if (code == 0) {
            writeMasked(rowOffset + column, carry, pen.colour);
            return;
        }
        const uint8_t glyph =
            glyphRow < pen.tableRows ? pen.table[code * pen.tableRows + glyphRow] : 0;
        const uint8_t g = rotateRight(glyph, s);
        writeMasked(rowOffset + column, static_cast<uint8_t>((g & leftMask) | carry), pen.colour);
        carry = static_cast<uint8_t>(g & ~leftMask);
    }
}

// Rows from the bottom up; with the slant flag the bit offset grows by one when the
// next row is s2 and again when it is s1, moving the upper rows 1 and then 2 pixels.
void drawRom(uint16_t x, int16_t y, const char* text, uint8_t logicOp, uint8_t h,
             const RomPen& pen) {
    assert(pen.table != nullptr && "drawRomText before the font table was read");
    selectRegister(platform::vga::GC_MODE, 2);
    selectRegister(platform::vga::GC_DATA_ROTATE, static_cast<uint8_t>(logicOp << 3));
    platform::vga::outPort(platform::vga::GC_INDEX, platform::vga::GC_BIT_MASK);
    const int column = x & COLUMN_MASK;
    int byteColumn = column / 8;
    int s = column % 8;
    const bool slanted = (x & SLANT_FLAG) != 0;
    const int s1 = slanted ? (h + 2) / 3 : 0;
    const int s2 = slanted ? h - s1 : 0;
    for (int k = h; k >= 1; --k) {
        const int screenRow = y + k;
        if (screenRow >= 0 && screenRow < platform::vga::heightPx())
            drawGlyphRow(pen, text, k - 1, screenRow * platform::vga::BYTES_PER_ROW, byteColumn, s);
        if (k - 1 == s2 || k - 1 == s1) {
            if (++s == 8) {
                s = 0;
                ++byteColumn;
            }
        }
    }
    platform::vga::outPort(platform::vga::GC_DATA, 0xFF);
    selectRegister(platform::vga::GC_MODE, 0);
}

}  // namespace

void drawRomText(uint16_t x, int16_t y, uint16_t colour, const char* text, const RomFont& font,
                 uint8_t logicOp) {
    const RomPen pen{font.table, font.tableRows, static_cast<uint8_t>(colour & 0x0F)};
    drawRom(x, y, text, logicOp, font.glyphHeight, pen);
}

}  // namespace platform::text
