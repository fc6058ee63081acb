/*
 * Builds new stroke glyphs out of the strokes of given glyphs, and one box from constants. The
 * builders measure strokes with bounds, shift or mirror copies of them and append these to a new
 * Glyph, so the glyphs passed in stay unchanged. As y grows downward, a mark goes above a letter
 * by taking its gap from the letter's top.
 */
#include "tools/strokefont/missing_glyphs.h"

#include <algorithm>
#include <climits>

namespace tools::strokefont {

namespace {

constexpr int CAP_LINE = -12;  // Hershey simplex capitals run from here to the baseline
constexpr int BASELINE = 9;
constexpr int DOT_SPREAD = 3;
constexpr int DOT_GAP = 2;
constexpr int BREVE_GAP = 1;

// Starts inside out so that the first point sets all four sides; the sides mean something only
// once a point has been seen.
struct Bounds {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

Bounds bounds(const std::vector<Stroke>& strokes) {
    Bounds b;
    for (const Stroke& stroke : strokes) {
        for (const Point& p : stroke) {
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
                 std::max(b.bottom, p.y)};
        }
    }
    return b;
}

Stroke moved(const Stroke& stroke, int dx, int dy) {
    Stroke result = stroke;
    for (Point& p : result) p = {p.x + dx, p.y + dy};
    return result;
}

// Strokes match only with the same points in the same order; differing lengths compare unequal.
bool sameStroke(const Stroke& a, const Stroke& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; });
}

bool contains(const std::vector<Stroke>& strokes, const Stroke& stroke) {
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const Stroke& s) { return sameStroke(s, stroke); });
}

// The left end of the model's bar: its first stroke that is one horizontal segment.
int barStart(const Glyph& model) {
    for (const Stroke& stroke : model.strokes) {
        if (stroke.size() == 2 && stroke[0].y == stroke[1].y) {
            return std::min(stroke[0].x, stroke[1].x);
        }
    }
    return bounds(model.strokes).left;
}

}  // namespace

Glyph withBreve(const Glyph& capital, const Glyph& shortSmall, const Glyph& plainSmall) {
    std::vector<Stroke> breve;
    for (const Stroke& stroke : shortSmall.strokes) {
        if (!contains(plainSmall.strokes, stroke)) breve.push_back(stroke);
    }
    // With a capital top of -12 and a breve bottom of -8, dy is -12 - 1 + 8 = -5, which puts the
    // breve's bottom at -13.
    int dy = bounds(capital.strokes).top - BREVE_GAP - bounds(breve).bottom;
    Glyph result = capital;
    for (const Stroke& stroke : breve) result.strokes.push_back(moved(stroke, 0, dy));
    return result;
}

Glyph mirroredWithBar(const Glyph& letter, const Glyph& barModel) {
    // Extents swap as well as change sign: -7 and 6 become -6 and 7, keeping the advance of 13.
    Glyph result{-letter.right, -letter.left, {}};
    for (const Stroke& stroke : letter.strokes) {
        Stroke mirrored = stroke;
        for (Point& p : mirrored) p.x = -p.x;
        result.strokes.push_back(mirrored);
    }
    Bounds body = bounds(result.strokes);
    int middle = (body.top + body.bottom) / 2;
    result.strokes.push_back({{barStart(barModel), middle}, {body.right - 1, middle}});
    return result;
}

Glyph withDots(const Glyph& letter, const Glyph& dot) {
    Bounds body = bounds(letter.strokes);
    Bounds mark = bounds(dot.strokes);
    int centreX = (body.left + body.right) / 2;
    int dy = body.top - DOT_GAP - mark.bottom;
    Glyph result = letter;
    for (int side : {-1, 1}) {
        // Subtracting the dot's own middle centres each copy: a letter centred on 0 gets dots at
        // -3 and 3.
        int dx = centreX + side * DOT_SPREAD - (mark.left + mark.right) / 2;
        for (const Stroke& stroke : dot.strokes) result.strokes.push_back(moved(stroke, dx, dy));
    }
    return result;
}

Glyph plainBox() {
    // The fifth point repeats the first to close the outline, and the extents leave 2 units free
    // on each side.
    return {
        -8, 8, {{{-6, CAP_LINE}, {6, CAP_LINE}, {6, BASELINE}, {-6, BASELINE}, {-6, CAP_LINE}}}};
}

}  // namespace tools::strokefont
