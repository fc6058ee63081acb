/*
 * Gives each opaque pixel the number of the palette entry that looks nearest, remembering answers
 * by colour cell. With dithering, rows are walked in alternating directions and the light each
 * choice gets wrong is spread over pixels not yet visited. Entries are compared as Seen colours,
 * but errors are reckoned in linear light. Pixels that are not opaque keep index 0.
 */
#include "library/picture/dither.h"

#include <algorithm>
#include <array>

#include "library/picture/colour_cells.h"

namespace library::picture {

namespace {

struct Entries {
    std::array<Seen, PALETTE_ENTRIES> seen{};
    std::array<Linear, PALETTE_ENTRIES> light{};
};

Entries entriesOf(const EgaPalette& palette) {
    Entries entries;
    for (int e = 0; e < PALETTE_ENTRIES; ++e) {
        entries.seen[e] = egaSeen(palette[e]);
        entries.light[e] = egaLinear(palette[e]);
    }
    return entries;
}

// The entry nearest to the first colour met in each colour cell, found once per cell.
struct Nearest {
    // Cannot clash with an answer, as entries run from 0 to 15.
    static constexpr uint8_t UNKNOWN = 0xFF;
    Entries entries;
    std::vector<uint8_t> byCell = std::vector<uint8_t>(COLOUR_CELLS, UNKNOWN);

    // The first colour met decides for its whole cell, so visiting order can affect the result.
    // Components must lie within 0 to 1, or the cell number may fall outside byCell.
    uint8_t of(const Linear& colour) {
        uint8_t& entry = byCell[colourCellOf(colour)];
        if (entry == UNKNOWN) entry = search(seenOf(colour));
        return entry;
    }

    uint8_t search(const Seen& colour) const {
        int best = 0;
        float bestDistance = distanceSquared(colour, entries.seen[0]);
        for (int e = 1; e < PALETTE_ENTRIES; ++e) {
            const float d = distanceSquared(colour, entries.seen[e]);
            // Strictly less, so of equal entries the lowest number wins.
            if (d < bestDistance) {
                best = e;
                bestDistance = d;
            }
        }
        return static_cast<uint8_t>(best);
    }
};

// The light a pixel asks for with its neighbours' error may leave 0 to 1; the error is
// carried on whole, and bounded only so that a colour no mix reaches cannot pile it up.
constexpr float MAX_OVERSHOOT = 0.5f;

float bounded(float v) {
    return std::clamp(v, -MAX_OVERSHOOT, 1 + MAX_OVERSHOOT);
}

Linear inside(const Linear& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}

// Floyd-Steinberg's shares: 7/16 ahead, 3/16 behind below, 5/16 below, 1/16 ahead below.
void diffuse(std::vector<Linear>& row, std::vector<Linear>& below, int x, int ahead,
             const Linear& error, int widthPx) {
    auto add = [&](std::vector<Linear>& line, int at, float share) {
        // Shares that would fall beyond the left or right edge are dropped.
        if (at < 0 || at >= widthPx) return;
        line[at].r += error.r * share;
        line[at].g += error.g * share;
        line[at].b += error.b * share;
    };
    // With ahead -1 the pattern is mirrored: at x = 5, 7/16 goes to 4 and 3/16 to 6.
    add(row, x + ahead, 7 / 16.0f);
    add(below, x - ahead, 3 / 16.0f);
    add(below, x, 5 / 16.0f);
    add(below, x + ahead, 1 / 16.0f);
}

std::vector<uint8_t> ditherRows(const ScreenPicture& picture, Nearest& nearest) {
    const int width = picture.widthPx;
    std::vector<uint8_t> indices(picture.light.size(), 0);
    std::vector<Linear> row(width), below(width);
    for (int y = 0; y < picture.heightPx; ++y) {
        const bool leftward = y % 2 == 1;
        const int ahead = leftward ? -1 : 1;
        // After the swap this holds the errors of the row just finished, which must not be counted
        // again.
        std::fill(below.begin(), below.end(), Linear{});
        for (int step = 0; step < width; ++step) {
            const int x = leftward ? width - 1 - step : step;
            const size_t at = size_t{1} * y * width + x;
            // Error that has reached such a pixel ends here and is not passed on.
            if (!picture.opaque[at]) continue;
            const Linear& source = picture.light[at];
            const Linear want{bounded(source.r + row[x].r), bounded(source.g + row[x].g),
                              bounded(source.b + row[x].b)};
            // Only the look-up is clamped. If want is 1.2 and the entry gives 1, the search sees 1
            // but the error carried on is 0.2.
            const uint8_t entry = nearest.of(inside(want));
            indices[at] = entry;
            const Linear& got = nearest.entries.light[entry];
            diffuse(row, below, x, ahead, {want.r - got.r, want.g - got.g, want.b - got.b}, width);
        }
        std::swap(row, below);
    }
    return indices;
}

}  // namespace

std::vector<uint8_t> mapToPalette(const ScreenPicture& picture, const EgaPalette& palette,
                                  bool dither) {
    Nearest nearest;
    nearest.entries = entriesOf(palette);
    if (dither) return ditherRows(picture, nearest);
    // Nothing clamps on this path, so the picture's light must already be within 0 to 1.
    std::vector<uint8_t> indices(picture.light.size(), 0);
    for (size_t i = 0; i < indices.size(); ++i)
        if (picture.opaque[i]) indices[i] = nearest.of(picture.light[i]);
    return indices;
}

}  // namespace library::picture
