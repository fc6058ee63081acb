// What the monitor shows: the mode's display, the text cells with their cursor, and
// the conversion of either to RGB pixels.
#include <cassert>

#include "platform/fonts/rom_fonts.h"
#include "platform/vga/adapter_state.h"

namespace vga {

namespace {

constexpr int CELL_HEIGHT_PX = 16;
constexpr int CURSOR_FIRST_ROW = 14;  // the cursor underlines the cell's rows 14 and 15

// The 16 colours the palette registers currently pick from the DAC.
void paletteRgb(uint32_t* colours) {
    for (int i = 0; i < 16; ++i) colours[i] = dacRgb(adapter.palette[i]);
}

void renderGraphics(uint32_t* pixels, const uint32_t* colours) {
    for (int y = 0; y < adapter.heightPx; ++y) {
        for (int column = 0; column < BYTES_PER_ROW; ++column) {
            uint32_t offset = static_cast<uint32_t>(y * BYTES_PER_ROW + column);
            uint8_t p0 = adapter.planes[0][offset], p1 = adapter.planes[1][offset];
            uint8_t p2 = adapter.planes[2][offset], p3 = adapter.planes[3][offset];
            uint32_t* out = pixels + y * WIDTH_PX + column * 8;
            for (int bit = 7; bit >= 0; --bit) {
                int colour = ((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) |
                             (((p2 >> bit) & 1) << 2) | (((p3 >> bit) & 1) << 3);
                *out++ = colours[colour];
            }
        }
    }
}

// Attribute bits 0-3 the foreground, 4-6 the background; bit 7 (blink) is shown steady.
void renderCell(uint32_t* pixels, int row, int column, const uint32_t* colours, bool cursor) {
    const TextCell& cell = adapter.cells[row * TEXT_COLUMNS + column];
    uint32_t foreground = colours[cell.attribute & 0x0F];
    uint32_t background = colours[(cell.attribute >> 4) & 0x07];
    const uint8_t* glyph = fonts::ROM_8X16 + cell.character * CELL_HEIGHT_PX;
    for (int y = 0; y < CELL_HEIGHT_PX; ++y) {
        uint8_t bits = glyph[y];
        if (cursor && y >= CURSOR_FIRST_ROW) bits = 0xFF;
        uint32_t* out = pixels + (row * CELL_HEIGHT_PX + y) * WIDTH_PX + column * 8;
        for (int bit = 7; bit >= 0; --bit) *out++ = (bits >> bit) & 1 ? foreground : background;
    }
}

void renderText(uint32_t* pixels, const uint32_t* colours) {
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            bool cursor = row == adapter.cursorRow && column == adapter.cursorColumn;
            renderCell(pixels, row, column, colours, cursor);
        }
    }
}

}  // namespace

void setDisplay(Display display, int heightPx) {
    assert((display == Display::TEXT ? heightPx == 400
                                     : heightPx == 200 || heightPx == 350 || heightPx == 480) &&
           "vga::setDisplay: text is 400 rows high, graphics 200, 350 or 480");
    adapter.display = display;
    adapter.heightPx = heightPx;
    ++adapter.changes;
}

Display display() {
    return adapter.display;
}

int heightPx() {
    return adapter.heightPx;
}

TextCell* textCells() {
    ++adapter.changes;
    return adapter.cells;
}

void setTextCursor(int row, int column) {
    adapter.cursorRow = row;
    adapter.cursorColumn = column;
    ++adapter.changes;
}

void textCursor(int* row, int* column) {
    *row = adapter.cursorRow;
    *column = adapter.cursorColumn;
}

void renderRgb(uint32_t* pixels) {
    uint32_t colours[16];
    paletteRgb(colours);
    if (adapter.display == Display::TEXT) {
        renderText(pixels, colours);
    } else {
        renderGraphics(pixels, colours);
    }
}

}  // namespace vga
