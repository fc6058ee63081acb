#pragma once
// Pixels and spans written straight into the four display planes, clipped to the
// screen, for the drawing files of the gfx unit; each marks the bytes it writes changed.
// The controller's registers are left alone.
#include <cstdint>

#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"

namespace platform::gfx {

struct Planes {
    uint8_t* plane[platform::vga::PLANES] = {};
};

// The planes for one drawing operation; a writer that does not go through plot or
// fillSpan marks what it writes with platform::vga::markChanged.
Planes planes();
bool visible(int x, int y);
// Sets the pixel to colour (COPY_PUT) or flips the bits colour has (XOR_PUT).
void plot(const Planes& planes, int x, int y, int colour, int op);
int pixel(const Planes& planes, int x, int y);  // 0 off the screen
// Fills row y from left to right: pixels whose bit of pattern (bit 7 for columns
// 0, 8, 16 ...) is set get colour, the others colour 0.
void fillSpan(const Planes& planes, int y, int left, int right, uint8_t pattern, int colour);
// How a line is drawn: its colour, COPY_PUT or XOR_PUT, and its 16-bit style pattern,
// bit 15 the first pixel, starting anew at every line.
struct Pen {
    int colour = 15;
    int op = COPY_PUT;
    uint16_t pattern = 0xFFFF;
    bool thick = false;  // adds the pixels on either side across the main direction
};
// Bresenham's line, both end points included.
void line(const Planes& planes, int x1, int y1, int x2, int y2, const Pen& pen);
// The bits of columns left to right (0-7, left first) of one byte.
uint8_t columnMask(int left, int right);
// The 8 bits that start at bit index first of a row of count bytes (bit 7 of byte 0
// is index 0); bits outside the row read 0.
uint8_t bitsAt(const uint8_t* row, int count, int first);

}  // namespace platform::gfx
