// Filled shapes: the fill style, bars and filled ellipses. Pattern bits that are set
// take the fill colour, the others colour 0; patterns line up with the screen's 8 x 8 grid.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/gfx/library_state.h"
#include "platform/gfx/raster.h"

namespace platform::gfx {

namespace {

using Pattern = uint8_t[8];  // rows from the top, bit 7 the leftmost column

constexpr Pattern PATTERNS[] = {
    {0, 0, 0, 0, 0, 0, 0, 0},                          // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0, 0, 0, 0, 0, 0},                    // LINE_FILL: thick rules
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL: thin /
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // SLASH_FILL: thick /
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // BKSLASH_FILL: thick back-slash
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LTBKSLASH_FILL: thin back-slash
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},  // HATCH_FILL: square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL: diagonal cross
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0, 0, 0, 0x08, 0, 0, 0},                    // WIDE_DOT_FILL
    {0x88, 0, 0x22, 0, 0x88, 0, 0x22, 0},              // CLOSE_DOT_FILL
};
constexpr int PATTERN_COUNT = 12;

uint8_t patternRow(int y) {
    return PATTERNS[library.settings.fillPattern][y & 7];
}

void fillRow(const platform::gfx::Planes& planes, int y, int left, int right) {
    platform::gfx::fillSpan(planes, y, left, right, patternRow(y), library.settings.fillColour);
}

// The largest dx with (dx / rx)^2 + (dy / ry)^2 <= 1, for 0 <= dy <= ry.
int halfWidth(int dy, int rx, int ry) {
    if (ry == 0) return rx;
    int64_t rx2 = int64_t{rx} * rx, ry2 = int64_t{ry} * ry, limit = rx2 * ry2;
    auto inside = [&](int64_t dx) { return dx * dx * ry2 + int64_t{dy} * dy * rx2 <= limit; };
    int64_t dx = static_cast<int64_t>(rx * std::sqrt(1.0 - double(dy) * dy / double(ry2)));
    while (dx > 0 && !inside(dx)) --dx;
    while (dx < rx && inside(dx + 1)) ++dx;
    return static_cast<int>(dx);
}

// The outline of a row runs from the half width of the row further out, plus one,
// to its own, so that it joins the row above and below.
void outlineRow(const platform::gfx::Planes& planes, int cx, int y, int dy, int rx, int ry) {
    int own = halfWidth(dy, rx, ry);
    int outer = dy == ry ? -1 : halfWidth(dy + 1, rx, ry);
    for (int dx = std::min(outer + 1, own); dx <= own; ++dx) {
        platform::gfx::plot(planes, cx - dx, y, library.settings.colour, COPY_PUT);
        platform::gfx::plot(planes, cx + dx, y, library.settings.colour, COPY_PUT);
    }
}

}  // namespace

void setFillStyle(int pattern, int colour) {
    assert(pattern >= EMPTY_FILL && pattern < PATTERN_COUNT &&
           "gfx::setFillStyle: no such pattern");
    library.settings.fillPattern = pattern;
    library.settings.fillColour = colour & MAX_COLOUR;
}

void bar(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    platform::gfx::Planes planes = platform::gfx::planes();
    int first = std::max(top, 0), last = std::min(bottom, screenHeightPx() - 1);
    for (int y = first; y <= last; ++y) fillRow(planes, y, left, right);
}

void fillEllipse(int x, int y, int radiusX, int radiusY) {
    int rx = std::abs(radiusX), ry = std::abs(radiusY);
    platform::gfx::Planes planes = platform::gfx::planes();
    int first = std::max(-ry, -y), last = std::min(ry, screenHeightPx() - 1 - y);
    for (int dy = first; dy <= last; ++dy) {
        int half = halfWidth(std::abs(dy), rx, ry);
        fillRow(planes, y + dy, x - half, x + half);
        outlineRow(planes, x, y + dy, std::abs(dy), rx, ry);
    }
}

}  // namespace platform::gfx
