// What the monitor shows: the mode's display, the text cells with their cursor, and
// the conversion of either to RGB pixels.
#include <cassert>

#include "platform/fonts/rom_fonts.h"
#include "platform/vga/adapter_state.h"

namespace platform::vga {

namespace {

constexpr int CELL_HEIGHT_PX = 16;
constexpr int CURSOR_FIRST_ROW = 14;  // the cursor underlines the cell's rows 14 and 15

// The 16 colours the palette registers currently pick from the DAC.
void paletteRgb(uint32_t* colours) {
    // The colours are looked up again for every conversion, so a changed palette register or DAC
    // entry shows in the next one.
    for (int i = 0; i < 16; ++i) colours[i] = dacRgb(adapter.palette[i]);
}

// The region of the screen being converted and where its pixels go.
struct Region {
    int leftPx, topPx, rightPx, bottomPx;
    uint32_t* out;
    // Pixels from the start of one output row to the next. It may exceed the region's width, so a
    // region can land inside a wider buffer.
    int pitchPx;
};

// A plane byte holds one bit for each of eight neighbouring pixels, so the loop goes by whole
// bytes and relies on the region's edges being multiples of 8.
void renderGraphics(const Region& r, const uint32_t* colours) {
    for (int y = r.topPx; y < r.bottomPx; ++y) {
        uint32_t* out = r.out + (y - r.topPx) * r.pitchPx;
        for (int column = r.leftPx / 8; column < r.rightPx / 8; ++column) {
            // The same offset serves all four planes: row 10, column 3 is byte 803 and covers
            // pixels 24 to 31.
            uint32_t offset = static_cast<uint32_t>(y * BYTES_PER_ROW + column);
            uint8_t p0 = adapter.planes[0][offset], p1 = adapter.planes[1][offset];
            uint8_t p2 = adapter.planes[2][offset], p3 = adapter.planes[3][offset];
            for (int bit = 7; bit >= 0; --bit) {
                // Bit 7 is the leftmost pixel, and plane n gives bit n of the colour: set bits in
                // planes 0 and 2 alone make colour 5.
                int colour = ((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) |
                             (((p2 >> bit) & 1) << 2) | (((p3 >> bit) & 1) << 3);
                *out++ = colours[colour];
            }
        }
    }
}

// Attribute bits 0-3 the foreground, 4-6 the background; bit 7 (blink) is shown steady.
// The cursor underlines its cell.
void renderText(const Region& r, const uint32_t* colours) {
    for (int y = r.topPx; y < r.bottomPx; ++y) {
        int row = y / CELL_HEIGHT_PX;
        int glyphRow = y % CELL_HEIGHT_PX;
        uint32_t* out = r.out + (y - r.topPx) * r.pitchPx;
        for (int column = r.leftPx / 8; column < r.rightPx / 8; ++column) {
            const TextCell& cell = adapter.cells[row * TEXT_COLUMNS + column];
            uint32_t foreground = colours[cell.attribute & 0x0F];
            // Attribute 0x1F gives foreground 15 on background 1, and 0x9F gives the same pair,
            // since the mask drops bit 7.
            uint32_t background = colours[(cell.attribute >> 4) & 0x07];
            // The font has 16 bytes a character, one for each row from the top: row 5 of character
            // 65 is byte 1045.
            uint8_t bits = platform::fonts::ROM_8X16[cell.character * CELL_HEIGHT_PX + glyphRow];
            // A cursor position off the screen equals no cell drawn here, which is how it is
            // hidden.
            bool cursor = row == adapter.cursorRow && column == adapter.cursorColumn;
            // The underline replaces the glyph's own bits and takes the cell's foreground colour,
            // so it also shows under a space.
            if (cursor && glyphRow >= CURSOR_FIRST_ROW) bits = 0xFF;
            for (int bit = 7; bit >= 0; --bit) *out++ = (bits >> bit) & 1 ? foreground : background;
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
    // The same memory gives other pixels in another mode, so no tile shown before still holds.
    markAll();
}

Display display() {
    return adapter.display;
}

int heightPx() {
    return adapter.heightPx;
}

const TextCell* textCells() {
    return adapter.cells;
}

// Returns the start of all the cells, not of the rectangle: the caller indexes by row *
// TEXT_COLUMNS + column. The marking is done here, once, so writes made through a kept pointer
// after the next takeChanges go unnoticed.
TextCell* changeTextCells(int top, int left, int bottom, int right) {
    markCells(top, left, bottom, right);
    return adapter.cells;
}

void setTextCursor(int row, int column) {
    // The old cell must be marked before its position is overwritten, or its underline would stay
    // on the screen.
    markCell(adapter.cursorRow, adapter.cursorColumn);
    adapter.cursorRow = row;
    adapter.cursorColumn = column;
    markCell(row, column);
}

void textCursor(int* row, int* column) {
    *row = adapter.cursorRow;
    *column = adapter.cursorColumn;
}

void renderRgb(uint32_t* pixels) {
    renderRgbRect(0, 0, WIDTH_PX, adapter.heightPx, pixels, WIDTH_PX);
}

void renderRgbRect(int leftPx, int topPx, int rightPx, int bottomPx, uint32_t* out, int pitchPx) {
    // The renderers divide the columns by 8, so a right edge of 20 would silently lose pixels 16
    // to 19.
    assert(leftPx % 8 == 0 && rightPx % 8 == 0 && 0 <= leftPx && rightPx <= WIDTH_PX &&
           0 <= topPx && bottomPx <= adapter.heightPx &&
           "vga::renderRgbRect: the columns are whole bytes of a row, the rows on the screen");
    uint32_t colours[16];
    paletteRgb(colours);
    Region region{leftPx, topPx, rightPx, bottomPx, out, pitchPx};
    if (adapter.display == Display::TEXT) {
        renderText(region, colours);
    } else {
        renderGraphics(region, colours);
    }
}

}  // namespace platform::vga
