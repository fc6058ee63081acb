/*
 * Draws ten fixed pictures from pixels, lines, bars and filled ellipses, each relative to a top
 * left corner passed in by the caller. The Picture constants at the end pair each draw function
 * with its size and file name. Every draw function calls begin first, which records the picture's
 * rectangle and resets the line style. Only ring tests its points against that rectangle; the
 * other helpers pass their coordinates on unchecked, so these have to lie inside already.
 */
#include "tools/demo/pictures.h"

#include <cmath>

#include "platform/gfx/graphics.h"

namespace tools::demo {

namespace {

constexpr double PI = 3.14159265358979;

// The rectangle being drawn in: ring points outside it are left out.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
// Shared by begin and ring: without a fresh begin, a ring would be cut to the previous picture's
// rectangle.
Area area;

void begin(int left, int top, int width, int height) {
    // Both edges are inclusive, hence the - 1: a width of 160 from column 420 covers 420 to 579.
    area = {left, top, left + width - 1, top + height - 1};
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::NORM_WIDTH);
}

// An ellipse outline of single pixels, every stepDeg degrees (1 for a closed line).
void ring(int cx, int cy, int rx, int ry, int colour, int stepDeg = 1) {
    for (int deg = 0; deg < 360; deg += stepDeg) {
        int x = cx + static_cast<int>(std::lround(rx * std::cos(deg * PI / 180)));
        int y = cy + static_cast<int>(std::lround(ry * std::sin(deg * PI / 180)));
        // An ellipse may be larger than the picture; just the arc inside it appears.
        if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom)
            platform::gfx::putPixel(x, y, colour);
    }
}

void disc(int cx, int cy, int rx, int ry, int colour) {
    // The outline takes the drawing colour and the inside the fill style, so both are set. The
    // drawing colour stays changed afterwards.
    platform::gfx::setColor(colour);
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, colour);
    platform::gfx::fillEllipse(cx, cy, rx, ry);
}

void segment(int x1, int y1, int x2, int y2, int colour) {
    platform::gfx::setColor(colour);
    platform::gfx::line(x1, y1, x2, y2);
}

void filled(int left, int top, int right, int bottom, int colour) {
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, colour);
    platform::gfx::bar(left, top, right, bottom);
}

// A closed outline through the points, given as x, y pairs.
void polygon(int left, int top, const int* points, int count, int colour) {
    for (int i = 0; i < count; ++i) {
        // The last point wraps round to point 0, so callers don't repeat the first point.
        int j = (i + 1) % count;
        segment(left + points[2 * i], top + points[2 * i + 1], left + points[2 * j],
                top + points[2 * j + 1], colour);
    }
}

void drawThermometer(int l, int t) {
    begin(l, t, 160, 140);
    platform::gfx::setColor(15);
    platform::gfx::rectangle(l + 70, t + 4, l + 90, t + 114);
    // The column runs past the tube's bottom at 114 into the bulb, whose top is at 116, so the two
    // join.
    filled(l + 76, t + 40, l + 84, t + 120, 15);
    disc(l + 80, t + 124, 16, 8, 15);
    // Eleven marks, ten rows apart; i % 5 is 0 for marks 0, 5 and 10, which get the longer line.
    for (int i = 0; i < 11; ++i)
        segment(l + 94, t + 10 + 10 * i, l + (i % 5 ? 100 : 106), t + 10 + 10 * i, 15);
    for (int wave = 0; wave < 3; ++wave)
        for (int y = 10; y < 90; ++y)
            platform::gfx::putPixel(
                l + 124 + wave * 12 + static_cast<int>(std::lround(3 * std::sin(y / 6.0))), t + y,
                15);
}

void drawBook(int l, int t) {
    begin(l, t, 180, 120);
    filled(l + 4, t + 4, l + 176, t + 110, 6);
    filled(l + 10, t + 10, l + 88, t + 102, 15);
    filled(l + 92, t + 10, l + 170, t + 102, 15);
    segment(l + 90, t + 8, l + 90, t + 106, 8);
    for (int row = 0; row < 9; ++row) {
        int y = t + 18 + 9 * row;
        segment(l + 16, y, l + (row == 8 ? 60 : 82), y, 8);
        // Rows 3 and 7 end early, like the last line of a paragraph.
        segment(l + 98, y, l + (row % 4 == 3 ? 130 : 164), y, 8);
    }
    // Drawn last so that it lies over the page.
    filled(l + 140, t, l + 146, t + 34, 12);
}

void drawSolarSystem(int l, int t) {
    begin(l, t, 260, 140);
    const int cx = l + 24;
    const int cy = t + 70;
    // The vertical radii are about 0.42 of the horizontal ones, because pixels in 640 x 200 are
    // much taller than wide.
    const int orbitX[5] = {45, 72, 100, 135, 200};
    const int orbitY[5] = {19, 30, 42, 57, 84};
    const int colours[5] = {7, 14, 9, 12, 6};
    const int sizes[5] = {3, 5, 5, 4, 11};
    const int angles[5] = {-40, 35, -20, 50, -10};
    disc(cx, cy, 22, 10, 14);
    for (int i = 0; i < 5; ++i) {
        // The centre is 24 columns from the left edge, so every orbit loses part of its left side
        // to the clipping; the largest, 84 rows high either way, also passes the top and bottom.
        ring(cx, cy, orbitX[i], orbitY[i], 8, 3);
        // Uses the orbit's own radii, so the planet sits on its line: for i = 4, 200 * cos(-10)
        // gives 196 and 84 * sin(-10) gives -14, which is column 220, row 56 of the picture.
        int px = cx + static_cast<int>(orbitX[i] * std::cos(angles[i] * PI / 180));
        int py = cy + static_cast<int>(orbitY[i] * std::sin(angles[i] * PI / 180));
        disc(px, py, sizes[i], sizes[i] / 2 + 1, colours[i]);
    }
}

void drawDotRows(int l, int t) {
    begin(l, t, 240, 210);
    const int colours[7] = {12, 14, 10, 11, 13, 9, 15};
    // The counts are the task's content: 7 rows of 8 make 56, the answer marked correct in SPECS.
    // Change them together.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 8; ++col)
            disc(l + 22 + 28 * col, t + 21 + 28 * row, 9, 7, colours[row]);
}

void drawGlobe(int l, int t) {
    begin(l, t, 200, 150);
    const int cx = l + 100;
    const int cy = t + 75;
    disc(cx, cy, 95, 70, 1);
    disc(cx - 40, cy - 25, 30, 22, 2);
    disc(cx - 25, cy + 20, 18, 30, 2);
    disc(cx + 40, cy - 10, 35, 18, 10);
    disc(cx + 55, cy + 35, 16, 12, 2);
    // Meridians are ellipses of full height and a third or two thirds of the width: 95 * k / 3
    // gives 31 and 63.
    for (int k = 1; k < 3; ++k) ring(cx, cy, 95 * k / 3, 70, 9);
    for (int dy = -35; dy <= 35; dy += 35) {
        // Half the width of the globe at this height, from the ellipse equation: 95 at dy = 0 and
        // 82 at dy = 35 or -35, so the parallels end at the rim.
        int half = static_cast<int>(95 * std::sqrt(1.0 - (dy / 70.0) * (dy / 70.0)));
        segment(cx - half, cy + dy, cx + half, cy + dy, 9);
    }
    ring(cx, cy, 95, 70, 11);
}

void drawRocket(int l, int t) {
    begin(l, t, 160, 230);
    // Outlines in colour 15 alone, since this picture is shipped with one plane and would lose any
    // other colour.
    const int body[10] = {80, 12, 100, 60, 100, 170, 60, 170, 60, 60};
    const int leftFin[6] = {60, 135, 36, 182, 60, 168};
    const int rightFin[6] = {100, 135, 124, 182, 100, 168};
    const int flame[6] = {66, 174, 80, 220, 94, 174};
    polygon(l, t, body, 5, 15);
    polygon(l, t, leftFin, 3, 15);
    polygon(l, t, rightFin, 3, 15);
    polygon(l, t, flame, 3, 15);
    segment(l + 60, t + 60, l + 100, t + 60, 15);
    ring(l + 80, t + 95, 11, 8, 15);
    const int stars[5][2] = {{16, 20}, {140, 40}, {24, 110}, {134, 120}, {30, 200}};
    for (const auto& s : stars) {
        segment(l + s[0] - 3, t + s[1], l + s[0] + 3, t + s[1], 15);
        segment(l + s[0], t + s[1] - 2, l + s[0], t + s[1] + 2, 15);
    }
}

void drawSpider(int l, int t) {
    begin(l, t, 200, 200);
    const int cx = l + 100;
    const int cy = t + 100;
    for (int deg = 0; deg < 360; deg += 45)
        segment(cx, cy, cx + static_cast<int>(98 * std::cos(deg * PI / 180)),
                cy + static_cast<int>(72 * std::sin(deg * PI / 180)), 8);
    // Radii 30, 50, 70 and 90; two-degree steps leave the threads dotted.
    for (int r = 30; r <= 90; r += 20) ring(cx, cy, r, r * 3 / 4, 8, 2);
    // Two sides of four legs give the 8 that the task marks as correct. Each leg is two lines
    // meeting at the knee.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 4; ++i) {
            int kneeX = cx + side * (48 + 4 * i);
            int kneeY = cy - 40 + 22 * i;
            segment(cx + side * 12, cy - 8 + 7 * i, kneeX, kneeY, 7);
            segment(kneeX, kneeY, cx + side * (76 + 2 * i), cy - 22 + 30 * i, 7);
        }
    // The body comes after web and legs to cover the crossing of the spokes, and the eyes come
    // after the body.
    disc(cx, cy + 18, 24, 20, 6);
    disc(cx, cy - 12, 15, 11, 6);
    disc(cx - 5, cy - 15, 2, 2, 12);
    disc(cx + 5, cy - 15, 2, 2, 12);
}

void drawFigures(int l, int t) {
    begin(l, t, 560, 130);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::THICK_WIDTH);
    const int square[8] = {20, 15, 120, 15, 120, 115, 20, 115};
    const int trapezoid[8] = {45, 15, 95, 15, 130, 115, 10, 115};
    const int rhombus[8] = {70, 5, 130, 65, 70, 125, 10, 65};
    const int triangle[6] = {70, 8, 130, 120, 10, 120};
    // The shapes stand 140 columns apart, the same as stepX in the geometry task, whose answer
    // numbers go beneath them. Moving one means moving the other.
    polygon(l, t, square, 4, 11);
    polygon(l + 140, t, trapezoid, 4, 14);
    polygon(l + 280, t, rhombus, 4, 10);
    polygon(l + 420, t, triangle, 3, 13);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::NORM_WIDTH);
}

void drawMolecule(int l, int t) {
    begin(l, t, 220, 160);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::THICK_WIDTH);
    // Bonds run from centre to centre; the atoms drawn next hide their ends.
    segment(l + 110, t + 60, l + 40, t + 128, 7);
    segment(l + 110, t + 60, l + 180, t + 128, 7);
    platform::gfx::setLineStyle(platform::gfx::SOLID_LINE, 0, platform::gfx::NORM_WIDTH);
    disc(l + 40, t + 128, 24, 24, 15);
    disc(l + 180, t + 128, 24, 24, 15);
    disc(l + 110, t + 60, 40, 40, 12);
    disc(l + 96, t + 44, 8, 8, 15);
    platform::gfx::setColor(0);
    platform::gfx::outTextXY(l + 106, t + 56, "O");
    platform::gfx::outTextXY(l + 36, t + 124, "H");
    platform::gfx::outTextXY(l + 176, t + 124, "H");
}

void drawByteLamps(int l, int t) {
    begin(l, t, 320, 80);
    const char bits[] = "10110010";
    platform::gfx::setColor(7);
    platform::gfx::rectangle(l, t, l + 319, t + 79);
    for (int i = 0; i < 8; ++i) {
        // One character of bits per lamp, leftmost first; the same character is printed below it
        // as a string of length one.
        bool lit = bits[i] == '1';
        disc(l + 20 + 40 * i, t + 30, 14, 14, lit ? 14 : 8);
        if (lit) ring(l + 20 + 40 * i, t + 30, 16, 16, 15);
        const char digit[2] = {bits[i], 0};
        // Set for each digit, because disc has just left its own colour behind.
        platform::gfx::setColor(15);
        platform::gfx::outTextXY(l + 16 + 40 * i, t + 60, digit);
    }
}

}  // namespace

// Width and height repeat what the draw function gives to begin and must change with it. The flag
// may be true just for pictures in colours 0 and 15, as the one-plane encoder turns every nonzero
// colour into 1.
const Picture THERMOMETER = {"thermo.pcx", 160, 140, true, drawThermometer};
const Picture BOOK = {"book.pcx", 180, 120, false, drawBook};
const Picture SOLAR_SYSTEM = {"planets.pcx", 260, 140, false, drawSolarSystem};
const Picture DOT_ROWS = {"dots.pcx", 240, 210, false, drawDotRows};
const Picture GLOBE = {"globe.pcx", 200, 150, false, drawGlobe};
const Picture ROCKET = {"rocket.pcx", 160, 230, true, drawRocket};
const Picture SPIDER = {"spider.pcx", 200, 200, false, drawSpider};
const Picture FIGURES = {"figures.pcx", 560, 130, false, drawFigures};
const Picture MOLECULE = {"water.pcx", 220, 160, false, drawMolecule};
const Picture BYTE_LAMPS = {"byte.pcx", 320, 80, false, drawByteLamps};

}  // namespace tools::demo
