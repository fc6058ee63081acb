// Each CP866 glyph the alt fonts lack is built from letters the font has, so the result
// follows the font's own shapes at every height.
#include "tools/fontconv/compose.h"

#include <vector>

namespace tools::fontconv {

namespace {

using Glyph = std::vector<uint8_t>;

Glyph glyph(const Font& font, int code) {
    auto first = font.glyphs.begin() + static_cast<long>(code) * font.height;
    return Glyph(first, first + font.height);
}

void store(Font* font, int code, const Glyph& rows) {
    for (int y = 0; y < font->height; ++y) font->glyphs[code * font->height + y] = rows[y];
}

// Mirrors a glyph drawn in columns 0-6 (column 7 is the gap between characters).
Glyph mirrored(const Glyph& source) {
    Glyph rows(source.size());
    for (size_t y = 0; y < source.size(); ++y) {
        uint8_t reversed = 0;
        for (int bit = 0; bit < 8; ++bit) reversed |= ((source[y] >> bit) & 1) << (7 - bit);
        rows[y] = static_cast<uint8_t>(reversed << 1);
    }
    return rows;
}

// The first row from which marked and plain agree down to the bottom: the rows above
// it carry the mark (a breve, two dots) that tells the two letters apart.
int markEnd(const Glyph& marked, const Glyph& plain) {
    int end = static_cast<int>(marked.size());
    while (end > 0 && marked[end - 1] == plain[end - 1]) --end;
    return end;
}

// base with the mark that marked adds to plain.
Glyph withMark(const Glyph& marked, const Glyph& plain, const Glyph& base) {
    Glyph rows = base;
    int end = markEnd(marked, plain);
    for (int y = 0; y < end; ++y) rows[y] = marked[y];
    return rows;
}

int firstInk(const Glyph& rows, int from) {
    while (from < static_cast<int>(rows.size()) && rows[from] == 0) ++from;
    return from;
}

int firstBlank(const Glyph& rows, int from) {
    while (from < static_cast<int>(rows.size()) && rows[from] != 0) ++from;
    return from;
}

int lastInk(const Glyph& rows) {
    int y = static_cast<int>(rows.size()) - 1;
    while (y > 0 && rows[y] == 0) --y;
    return y;
}

// A capital with dots: the dots of dotted (above its first blank row), and the body of
// base fitted into the rows of dotted's body: base's top row, its middle row repeated,
// its bottom row.
Glyph dottedCapital(const Glyph& dotted, const Glyph& base) {
    Glyph rows(dotted.size(), 0);
    int dotsEnd = firstBlank(dotted, firstInk(dotted, 0));
    for (int y = 0; y < dotsEnd; ++y) rows[y] = dotted[y];
    int top = firstInk(dotted, dotsEnd), bottom = lastInk(dotted);
    int baseTop = firstInk(base, 0), baseBottom = lastInk(base);
    uint8_t middle = base[(baseTop + baseBottom) / 2];
    for (int y = top; y <= bottom; ++y) rows[y] = middle;
    rows[top] = base[baseTop];
    rows[bottom] = base[baseBottom];
    return rows;
}

// Squeezes source columns [from, from + fromWidth) into [to, to + toWidth); a
// destination column is inked where any of its source columns is.
uint8_t squeezeRow(uint8_t row, int from, int fromWidth, int to, int toWidth) {
    uint8_t result = 0;
    for (int d = 0; d < toWidth; ++d) {
        int first = from + d * fromWidth / toWidth;
        int last = from + (d + 1) * fromWidth / toWidth;
        for (int s = first; s < last; ++s) {
            if ((row >> (7 - s)) & 1) result |= static_cast<uint8_t>(0x80 >> (to + d));
        }
    }
    return result;
}

// № : N narrowed to columns 0-3, and the degree sign narrowed to columns 5-7 with a
// bar under it.
Glyph numeroSign(const Glyph& capitalN, const Glyph& degree) {
    Glyph rows(capitalN.size());
    for (size_t y = 0; y < rows.size(); ++y) {
        rows[y] = squeezeRow(capitalN[y], 0, 7, 0, 4) | squeezeRow(degree[y], 1, 5, 5, 3);
    }
    int bar = lastInk(degree) + 2;
    if (bar < static_cast<int>(rows.size())) rows[bar] |= 0x07;
    return rows;
}

// ¤ : a small o narrowed to columns 1-5 with a tick out of each corner.
Glyph currencySign(const Glyph& smallO) {
    Glyph rows(smallO.size());
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = squeezeRow(smallO[y], 0, 7, 1, 5);
    int top = firstInk(rows, 0), bottom = lastInk(rows);
    if (top > 0) rows[top - 1] |= 0x82;
    if (bottom + 1 < static_cast<int>(rows.size())) rows[bottom + 1] |= 0x82;
    return rows;
}

// CP866 codes of the letters the compositions start from.
constexpr int SPACE = 0x20, CAPITAL_I = 0x49, CAPITAL_N = 0x4E, SMALL_I = 0x69, SMALL_O = 0x6F;
constexpr int CAPITAL_II = 0x88, CAPITAL_SHORT_II = 0x89, CAPITAL_U = 0x93;
constexpr int CAPITAL_E = 0x9D, SMALL_IE = 0xA5, SMALL_II = 0xA8, SMALL_SHORT_II = 0xA9;
constexpr int SMALL_U = 0xE3, SMALL_E = 0xED, CAPITAL_IO = 0xF0, SMALL_IO = 0xF1, DEGREE = 0xF8;

}  // namespace

void composeCp866(Font* font) {
    auto g = [font](int code) { return glyph(*font, code); };
    store(font, 0xF2, mirrored(g(CAPITAL_E)));                                      // Є
    store(font, 0xF3, mirrored(g(SMALL_E)));                                        // є
    store(font, 0xF4, dottedCapital(g(CAPITAL_IO), g(CAPITAL_I)));                  // Ї
    store(font, 0xF5, withMark(g(SMALL_IO), g(SMALL_IE), g(SMALL_I)));              // ї
    store(font, 0xF6, withMark(g(CAPITAL_SHORT_II), g(CAPITAL_II), g(CAPITAL_U)));  // Ў
    store(font, 0xF7, withMark(g(SMALL_SHORT_II), g(SMALL_II), g(SMALL_U)));        // ў
    store(font, 0xFC, numeroSign(g(CAPITAL_N), g(DEGREE)));                         // №
    store(font, 0xFD, currencySign(g(SMALL_O)));                                    // ¤
    store(font, 0xFF, g(SPACE));  // no-break space
}

}  // namespace tools::fontconv
