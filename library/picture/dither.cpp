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

// How far past the lightest or darkest neutral entry a neutral colour may be and still
// be given a neutral entry.
constexpr float NEUTRAL_MARGIN = 0.1f;

// The entry nearest to the first colour met in each colour cell, found once per cell,
// among all entries or among the neutral ones; and whether a source colour is neutral
// inside the neutral entries' span, also found once per cell.
struct Nearest {
    static constexpr uint8_t UNKNOWN = 0xFF;
    Entries entries;
    uint16_t neutralEntries = 0;     // bit e: entry e is neutral
    float lowest = 2, highest = -1;  // the neutral entries' lightness; none: an empty span
    std::vector<uint8_t> byCell = std::vector<uint8_t>(COLOUR_CELLS, UNKNOWN);
    std::vector<uint8_t> neutralByCell = std::vector<uint8_t>(COLOUR_CELLS, UNKNOWN);
    std::vector<uint8_t> keepsNeutral = std::vector<uint8_t>(COLOUR_CELLS, UNKNOWN);

    explicit Nearest(const EgaPalette& palette) : entries(entriesOf(palette)) {
        for (int e = 0; e < PALETTE_ENTRIES; ++e) {
            const Seen& seen = entries.seen[e];
            if (!neutral(seen)) continue;
            neutralEntries |= static_cast<uint16_t>(1u << e);
            lowest = std::min(lowest, seen.l);
            highest = std::max(highest, seen.l);
        }
    }

    // Whether the source colour must take a neutral entry.
    bool keepNeutral(const Linear& source) {
        uint8_t& keep = keepsNeutral[colourCellOf(source)];
        if (keep == UNKNOWN) {
            const Seen seen = seenOf(source);
            keep = neutral(seen) && seen.l >= lowest - NEUTRAL_MARGIN &&
                   seen.l <= highest + NEUTRAL_MARGIN;
        }
        return keep != 0;
    }

    uint8_t of(const Linear& colour, bool neutralOnly) {
        uint8_t& entry = (neutralOnly ? neutralByCell : byCell)[colourCellOf(colour)];
        if (entry == UNKNOWN)
            entry = search(seenOf(colour), neutralOnly ? neutralEntries : uint16_t{0xFFFF});
        return entry;
    }

    uint8_t search(const Seen& colour, uint16_t among) const {
        int best = -1;
        float bestDistance = 0;
        for (int e = 0; e < PALETTE_ENTRIES; ++e) {
            if ((among >> e & 1) == 0) continue;
            const float d = distanceSquared(colour, entries.seen[e]);
            if (best < 0 || d < bestDistance) {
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

float luminance(const Linear& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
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
        std::fill(below.begin(), below.end(), Linear{});
        for (int step = 0; step < width; ++step) {
            const int x = leftward ? width - 1 - step : step;
            const size_t at = size_t{1} * y * width + x;
            if (!picture.opaque[at]) continue;
            const Linear& source = picture.light[at];
            const Linear want{bounded(source.r + row[x].r), bounded(source.g + row[x].g),
                              bounded(source.b + row[x].b)};
            const bool keepNeutral = nearest.keepNeutral(source);
            const uint8_t entry = nearest.of(inside(want), keepNeutral);
            indices[at] = entry;
            const Linear& got = nearest.entries.light[entry];
            Linear error{want.r - got.r, want.g - got.g, want.b - got.b};
            // A neutral pixel passes on the light it missed, not a tint its neighbours
            // left it, which neutral entries cannot spend.
            if (keepNeutral) error.r = error.g = error.b = luminance(error);
            diffuse(row, below, x, ahead, error, width);
        }
        std::swap(row, below);
    }
    return indices;
}

}  // namespace

std::vector<uint8_t> mapToPalette(const ScreenPicture& picture, const EgaPalette& palette,
                                  bool dither) {
    Nearest nearest(palette);
    if (dither) return ditherRows(picture, nearest);
    std::vector<uint8_t> indices(picture.light.size(), 0);
    for (size_t i = 0; i < indices.size(); ++i) {
        const Linear& light = picture.light[i];
        if (picture.opaque[i]) indices[i] = nearest.of(light, nearest.keepNeutral(light));
    }
    return indices;
}

}  // namespace library::picture
