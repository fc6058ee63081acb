// The small stroked font: each glyph's pen strokes scaled from font units to pixels
// and drawn as solid lines. Codes outside the font are left out.
#include "platform/fonts/stroke_font.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/raster.h"
#include "platform/gfx/text_fonts.h"

namespace platform::gfx {

namespace {

// Font units per pixel at scale 1: the 32-unit cell is 8 pixels high, so the user
// scale 16/8 by 16/8 at 640 x 350 gives a 16-pixel line with 10-pixel capitals.
constexpr int UNITS_PER_PIXEL = 4;

const platform::fonts::StrokeFont& font = platform::fonts::SMALL_STROKE;

// units * mult / (div * UNITS_PER_PIXEL), rounded to the nearest pixel (halves up).
int scaled(int64_t units, int mult, int div) {
    int64_t denominator = int64_t{2} * div * UNITS_PER_PIXEL;
    int64_t numerator = 2 * units * mult + int64_t{div} * UNITS_PER_PIXEL;
    int64_t quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) --quotient;
    return static_cast<int>(quotient);
}

const platform::fonts::StrokeGlyph* glyphOf(char c) {
    auto code = static_cast<uint8_t>(c);
    if (code < font.firstCode || code > font.lastCode) return nullptr;
    return &font.glyphs[code - font.firstCode];
}

// origin is the glyph's left edge in font units from the text's left edge.
void drawGlyph(const platform::gfx::Planes& planes, int left, int top, int64_t origin,
               const platform::fonts::StrokeGlyph& glyph, const Scale& scale,
               const platform::gfx::Pen& pen) {
    bool penDown = false;
    int lastX = 0, lastY = 0;
    for (int i = 0; i < glyph.pointCount; ++i) {
        const platform::fonts::StrokePoint& point = font.points[glyph.firstPoint + i];
        if (point.x == platform::fonts::PEN_UP) {
            penDown = false;
            continue;
        }
        int x = left + scaled(origin + point.x, scale.multX, scale.divX);
        int y = top + scaled(point.y, scale.multY, scale.divY);
        if (penDown) platform::gfx::line(planes, lastX, lastY, x, y, pen);
        penDown = true;
        lastX = x;
        lastY = y;
    }
}

int64_t widthUnits(const char* text) {
    int64_t units = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (const platform::fonts::StrokeGlyph* glyph = glyphOf(*c)) units += glyph->width;
    }
    return units;
}

}  // namespace

int strokeWidth(const char* text, const Scale& scale) {
    return scaled(widthUnits(text), scale.multX, scale.divX);
}

int strokeHeight(const Scale& scale) {
    return scaled(font.cellHeight, scale.multY, scale.divY);
}

void drawStroke(int left, int top, const char* text, const Scale& scale, int colour) {
    platform::gfx::Planes planes = platform::gfx::planes();
    platform::gfx::Pen pen{colour, COPY_PUT, 0xFFFF, false};
    int64_t origin = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const platform::fonts::StrokeGlyph* glyph = glyphOf(*c);
        if (glyph == nullptr) continue;
        drawGlyph(planes, left, top, origin, *glyph, scale, pen);
        origin += glyph->width;
    }
}

}  // namespace platform::gfx
