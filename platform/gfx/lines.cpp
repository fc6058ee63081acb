// Lines, rectangles and single pixels: the current colour, position, line style
// (bit 15 of the pattern the first pixel of every line) and write mode.
#include <cassert>
#include <utility>

#include "platform/gfx/library_state.h"
#include "platform/gfx/raster.h"

namespace platform::gfx {

namespace {

// The patterns of the predefined styles, SOLID_LINE to DASHED_LINE.
constexpr uint16_t STYLE_PATTERNS[] = {0xFFFF, 0xCCCC, 0xFE38, 0xF8F8};

void drawLine(int x1, int y1, int x2, int y2) {
    const Settings& s = library.settings;
    platform::gfx::Pen pen{s.colour, s.writeMode, s.linePattern, s.thickness == THICK_WIDTH};
    platform::gfx::line(platform::gfx::planes(), x1, y1, x2, y2, pen);
}

}  // namespace

// Only the four low bits of a colour reach the planes.
void setColor(int colour) {
    library.settings.colour = colour & MAX_COLOUR;
}

int color() {
    return library.settings.colour;
}

void setLineStyle(int style, uint16_t pattern, int thickness) {
    assert(style >= SOLID_LINE && style <= USERBIT_LINE && "gfx::setLineStyle: no such style");
    assert((thickness == NORM_WIDTH || thickness == THICK_WIDTH) &&
           "gfx::setLineStyle: widths are 1 and 3");
    Settings& s = library.settings;
    s.lineStyle = style;
    s.linePattern = style == USERBIT_LINE ? pattern : STYLE_PATTERNS[style];
    s.thickness = thickness;
}

void setWriteMode(int mode) {
    assert((mode == COPY_PUT || mode == XOR_PUT) && "gfx::setWriteMode: lines copy or XOR");
    library.settings.writeMode = mode;
}

void line(int x1, int y1, int x2, int y2) {
    drawLine(x1, y1, x2, y2);
}

void moveTo(int x, int y) {
    library.settings.x = x;
    library.settings.y = y;
}

void lineTo(int x, int y) {
    drawLine(library.settings.x, library.settings.y, x, y);
    moveTo(x, y);
}

void lineRel(int dx, int dy) {
    lineTo(library.settings.x + dx, library.settings.y + dy);
}

// Each side leaves out the corner the side before it drew, so that every pixel is
// drawn once and a rectangle drawn twice in XOR vanishes.
void rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    drawLine(left, top, right, top);
    if (top == bottom) return;
    drawLine(right, top + 1, right, bottom);
    if (left == right) return;
    drawLine(right - 1, bottom, left, bottom);
    if (bottom - top > 1) drawLine(left, bottom - 1, left, top + 1);
}

void putPixel(int x, int y, int colour) {
    platform::gfx::plot(platform::gfx::planes(), x, y, colour & MAX_COLOUR, COPY_PUT);
}

int getPixel(int x, int y) {
    return platform::gfx::pixel(platform::gfx::planes(), x, y);
}

}  // namespace platform::gfx
