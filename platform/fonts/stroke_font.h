#pragma once
// The small stroked font linked into the programs: CP866 characters 0x20 to 0xF1 as pen
// strokes in font units, converted at build time from the Hershey simplex Roman and
// Cyrillic fonts. Box drawing and the codes without a letter there are a plain box.
#include <cstdint>

namespace platform::fonts {

// A point with x PEN_UP lifts the pen: the point after it starts a new stroke.
constexpr int8_t PEN_UP = -128;

struct StrokePoint {
    int8_t x = 0;  // font units right of the glyph's left edge
    int8_t y = 0;  // font units down from the top of the character cell
};

struct StrokeGlyph {
    uint16_t firstPoint = 0;  // index in the font's points
    uint16_t pointCount = 0;
    uint8_t width = 0;  // advance in font units
};

struct StrokeFont {
    uint8_t firstCode = 0;
    uint8_t lastCode = 0;
    int8_t cellHeight = 0;                // font units from the top of the cell to its bottom
    int8_t baseline = 0;                  // font units from the top of the cell to the baseline
    const StrokeGlyph* glyphs = nullptr;  // lastCode - firstCode + 1 of them
    const StrokePoint* points = nullptr;
};

extern const StrokeFont SMALL_STROKE;

}  // namespace platform::fonts
