/*
 * Steps from the first end point to the second in integer arithmetic and passes the pixels whose
 * pattern bit is set to plot, which clips them. Pixels off the screen still use up pattern bits.
 */
#include <cstdlib>

#include "platform/gfx/raster.h"

namespace platform::gfx {

namespace {

bool patternBit(uint16_t pattern, int index) {
    return (pattern >> (15 - index % 16)) & 1;
}

void plotDot(const Planes& planes, int x, int y, bool steep, const Pen& pen) {
    plot(planes, x, y, pen.colour, pen.op);
    if (!pen.thick) return;
    int dx = steep ? 1 : 0, dy = steep ? 0 : 1;
    plot(planes, x - dx, y - dy, pen.colour, pen.op);
    plot(planes, x + dx, y + dy, pen.colour, pen.op);
}

}  // namespace

void line(const Planes& planes, int x1, int y1, int x2, int y2, const Pen& pen) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    bool steep = -dy > dx;
    for (int index = 0;; ++index) {
        if (patternBit(pen.pattern, index)) plotDot(planes, x1, y1, steep, pen);
        if (x1 == x2 && y1 == y2) return;
        int doubled = 2 * error;
        // Both tests use the error from before the step, so one pass can move diagonally: (0,0) to
        // (4,2) visits (1,1), (2,1), (3,2).
        if (doubled >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

}  // namespace platform::gfx
