// The pixels are gathered into 8 x 8 x 8 boxes spanning the picture's colours in the
// perceptual space, so the choice works on at most 512 weighted colours whatever the
// picture's size. A colour costs its distance to the nearest colour of the palette; with
// dithering it may instead be mixed from two palette colours, which costs its distance to
// the mix (mixed in linear light, as the eye and the dithering mix them) plus a share of
// the mix's grain; a neutral colour pays a little more for a colour or mix that is not
// neutral, as it will be put onto neutral entries. The free entries are filled greedily, then
// improved by swapping one for another EGA colour while that lowers the summed cost (a k-medoids
// search over the 64 candidates).
#include "library/picture/palette_choice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "library/picture/colour_cells.h"

namespace library::picture {

namespace {

constexpr int CELLS = 8;              // per axis of the box of the picture's colours
constexpr int MIX_STEPS = 3;          // the mix of two colours as a polyline of 3 pieces
constexpr float GRAIN_WEIGHT = 0.1f;  // what a mix's grain costs beside its distance
constexpr int MAX_SWAP_PASSES = 3;
// What a colour or a mix with a colour that is not neutral costs a neutral sample
// besides its distance, as the neutral pixels take neutral entries once they have them.
constexpr float NOT_NEUTRAL_COST = 0.02f;
constexpr float NEVER = std::numeric_limits<float>::max();

struct Sample {
    Seen colour;
    float weight = 0;
};

// The picture's colours as the colour cells it fills, each with its pixel count.
std::vector<Sample> cellsOf(const ScreenPicture& picture) {
    std::vector<uint32_t> counts(COLOUR_CELLS, 0);
    for (size_t i = 0; i < picture.light.size(); ++i)
        if (picture.opaque[i]) ++counts[colourCellOf(picture.light[i])];
    std::vector<Sample> filled;
    for (uint32_t cell = 0; cell < COLOUR_CELLS; ++cell)
        if (counts[cell] > 0)
            filled.push_back({seenOf(cellCentre(cell)), static_cast<float>(counts[cell])});
    return filled;
}

// The samples gather the filled cells into CELLS x CELLS x CELLS boxes that span the
// picture's colours, so a picture of a few close colours is gathered as finely as one of
// many; each box gives the mean of its colours.
constexpr float MIN_SPAN = 0.02f;

struct Box {
    Seen low{1, 1, 1};
    Seen span{};
};

Box boxOf(const std::vector<Sample>& colours) {
    Box box;
    Seen high{-1, -1, -1};
    for (const Sample& sample : colours) {
        const Seen& c = sample.colour;
        box.low = {std::min(box.low.l, c.l), std::min(box.low.a, c.a), std::min(box.low.b, c.b)};
        high = {std::max(high.l, c.l), std::max(high.a, c.a), std::max(high.b, c.b)};
    }
    box.span = {std::max(high.l - box.low.l, MIN_SPAN), std::max(high.a - box.low.a, MIN_SPAN),
                std::max(high.b - box.low.b, MIN_SPAN)};
    return box;
}

int stepOf(float value, float low, float span) {
    return std::clamp(static_cast<int>((value - low) / span * CELLS), 0, CELLS - 1);
}

std::vector<Sample> samplesOf(const ScreenPicture& picture) {
    const std::vector<Sample> colours = cellsOf(picture);
    const Box box = boxOf(colours);
    std::vector<Sample> boxes(CELLS * CELLS * CELLS);
    for (const Sample& sample : colours) {
        const Seen& c = sample.colour;
        Sample& s = boxes[(stepOf(c.l, box.low.l, box.span.l) * CELLS +
                           stepOf(c.a, box.low.a, box.span.a)) *
                              CELLS +
                          stepOf(c.b, box.low.b, box.span.b)];
        s.colour.l += c.l * sample.weight;
        s.colour.a += c.a * sample.weight;
        s.colour.b += c.b * sample.weight;
        s.weight += sample.weight;
    }
    std::vector<Sample> samples;
    for (const Sample& s : boxes)
        if (s.weight > 0)
            samples.push_back(
                {{s.colour.l / s.weight, s.colour.a / s.weight, s.colour.b / s.weight}, s.weight});
    return samples;
}

// The mixes of EGA colours p and q, mixed in linear light and seen as a polyline through
// MIX_STEPS + 1 shares of q, each piece with its direction and the inverse of its
// squared length.
struct Mix {
    std::array<Seen, MIX_STEPS + 1> points{};
    std::array<Seen, MIX_STEPS> along{};
    std::array<float, MIX_STEPS> inverseLength{};
    float grain = 0;     // GRAIN_WEIGHT times the squared distance from p to q
    Seen low{}, high{};  // the box around the polyline
};

float boxDistanceSquared(const Seen& c, const Mix& mix) {
    auto outside = [](float v, float low, float high) {
        return v < low ? low - v : v > high ? v - high : 0.0f;
    };
    const Seen d{outside(c.l, mix.low.l, mix.high.l), outside(c.a, mix.low.a, mix.high.a),
                 outside(c.b, mix.low.b, mix.high.b)};
    return d.l * d.l + d.a * d.a + d.b * d.b;
}

Mix mixOf(uint8_t p, uint8_t q) {
    Mix mix;
    const Linear lp = egaLinear(p), lq = egaLinear(q);
    for (int k = 0; k <= MIX_STEPS; ++k) {
        const float t = static_cast<float>(k) / MIX_STEPS;
        mix.points[k] =
            seenOf({lp.r + t * (lq.r - lp.r), lp.g + t * (lq.g - lp.g), lp.b + t * (lq.b - lp.b)});
    }
    for (int k = 0; k < MIX_STEPS; ++k) {
        const Seen& from = mix.points[k];
        const Seen& to = mix.points[k + 1];
        mix.along[k] = {to.l - from.l, to.a - from.a, to.b - from.b};
        const float length = distanceSquared(from, to);
        mix.inverseLength[k] = length > 0 ? 1 / length : 0;
    }
    mix.grain = GRAIN_WEIGHT * distanceSquared(egaSeen(p), egaSeen(q));
    mix.low = mix.high = mix.points[0];
    for (const Seen& point : mix.points) {
        mix.low = {std::min(mix.low.l, point.l), std::min(mix.low.a, point.a),
                   std::min(mix.low.b, point.b)};
        mix.high = {std::max(mix.high.l, point.l), std::max(mix.high.a, point.a),
                    std::max(mix.high.b, point.b)};
    }
    return mix;
}

// The squared distance from c to the nearest mix, plus the grain of that mix: the share
// t of q gives a grain of t (1 - t) times the mix's.
float mixCost(const Seen& c, const Mix& mix) {
    float best = NEVER;
    for (int k = 0; k < MIX_STEPS; ++k) {
        const Seen& p = mix.points[k];
        const Seen& d = mix.along[k];
        const float u = std::clamp(
            ((c.l - p.l) * d.l + (c.a - p.a) * d.a + (c.b - p.b) * d.b) * mix.inverseLength[k],
            0.0f, 1.0f);
        const float t = (k + u) / MIX_STEPS;
        const float away = distanceSquared(c, {p.l + u * d.l, p.a + u * d.a, p.b + u * d.b});
        best = std::min(best, away + t * (1 - t) * mix.grain);
    }
    return best;
}

// What each sample costs with each EGA colour alone and with each pair of them, and the
// search over them.
struct Search {
    std::vector<Sample> samples;
    // (p * samples + sample) * 64 + q: the root of the squared cost; a candidate's costs
    // for all samples lie together, as the search reads them.
    std::vector<float> costs;
    std::vector<uint8_t> chosen;  // EGA colours in the palette, kept ones first
    std::vector<float> without;   // sample * 16 + slot: its cost with chosen[slot] left out
    bool mixing = true;           // pairs count, not only single colours

    float pairCost(size_t sample, int p, int q) const {
        return costs[(p * samples.size() + sample) * EGA_COLOURS + q];
    }

    bool isChosen(int candidate) const {
        return std::find(chosen.begin(), chosen.end(), candidate) != chosen.end();
    }

    // The best pair (or single colour) of the chosen ones for a sample, leaving out one
    // slot (none: past the end) and keeping the pair's slots in *x and *y.
    float bestPair(size_t sample, size_t leftOut, size_t* x, size_t* y) const {
        float best = NEVER;
        for (size_t i = 0; i < chosen.size(); ++i) {
            if (i == leftOut) continue;
            for (size_t j = i; j < chosen.size(); ++j) {
                const float c = j == leftOut ? NEVER : pairCost(sample, chosen[i], chosen[j]);
                if (c < best) {
                    best = c;
                    *x = i;
                    *y = j;
                }
            }
        }
        return best;
    }

    // For each sample and slot, its cost with that slot left out: the best pair's cost for
    // every slot but the pair's own two, which are measured without them.
    void measureWithout() {
        without.assign(samples.size() * PALETTE_ENTRIES, NEVER);
        for (size_t i = 0; i < samples.size(); ++i) {
            float* out = &without[i * PALETTE_ENTRIES];
            size_t x = 0, y = 0, unused = 0;
            const float best = bestPair(i, chosen.size(), &x, &y);
            for (size_t s = 0; s < chosen.size(); ++s) out[s] = best;
            out[x] = bestPair(i, x, &unused, &unused);
            out[y] = bestPair(i, y, &unused, &unused);
        }
    }

    // The summed cost with chosen[slot] replaced by candidate, where baseline holds each
    // sample's cost without that slot (or, to add a slot past the end, with all chosen).
    double costWith(size_t slot, int candidate, const float* baseline, size_t stride) const {
        double total = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            float best = std::min(baseline[i * stride], pairCost(i, candidate, candidate));
            if (mixing)
                for (size_t k = 0; k < chosen.size(); ++k)
                    if (k != slot) best = std::min(best, pairCost(i, candidate, chosen[k]));
            total += samples[i].weight * best;
        }
        return total;
    }

    // Each sample's cost with the chosen colours as they are.
    std::vector<float> costNow() const {
        std::vector<float> now(samples.size());
        size_t unused = 0;
        for (size_t i = 0; i < samples.size(); ++i)
            now[i] = bestPair(i, chosen.size(), &unused, &unused);
        return now;
    }

    // The candidate not yet chosen that gives the lowest cost in the slot.
    int bestCandidate(size_t slot, const float* baseline, size_t stride, double* cost) const {
        int best = -1;
        for (int c = 0; c < EGA_COLOURS; ++c) {
            if (isChosen(c)) continue;
            const double withC = costWith(slot, c, baseline, stride);
            if (best < 0 || withC < *cost) {
                best = c;
                *cost = withC;
            }
        }
        return best;
    }
};

Search searchOver(std::vector<Sample> samples, bool mixing) {
    std::vector<Mix> mixes(EGA_COLOURS * EGA_COLOURS);
    for (int p = 0; p < EGA_COLOURS; ++p)
        for (int q = p; q < EGA_COLOURS; ++q)
            mixes[p * EGA_COLOURS + q] = mixOf(static_cast<uint8_t>(p), static_cast<uint8_t>(q));
    Search search;
    search.mixing = mixing;
    search.samples = std::move(samples);
    search.costs.assign(search.samples.size() * EGA_COLOURS * EGA_COLOURS, NEVER);
    const size_t count = search.samples.size();
    auto at = [&](int p, size_t i, int q) -> float& {
        return search.costs[(p * count + i) * EGA_COLOURS + q];
    };
    std::array<bool, EGA_COLOURS> neutralEga{};
    for (int p = 0; p < EGA_COLOURS; ++p) neutralEga[p] = neutral(egaSeen(static_cast<uint8_t>(p)));
    for (size_t i = 0; i < count; ++i) {
        const Seen& colour = search.samples[i].colour;
        const bool neutralSample = neutral(colour);
        auto extra = [&](int p, int q) {
            return neutralSample && !(neutralEga[p] && neutralEga[q]) ? NOT_NEUTRAL_COST : 0.0f;
        };
        for (int p = 0; p < EGA_COLOURS; ++p)
            at(p, i, p) =
                std::sqrt(distanceSquared(colour, egaSeen(static_cast<uint8_t>(p)))) + extra(p, p);
        if (!mixing) continue;
        for (int p = 0; p < EGA_COLOURS; ++p)
            for (int q = p + 1; q < EGA_COLOURS; ++q) {
                // A mix farther away than either colour alone never counts: skip it.
                const Mix& mix = mixes[p * EGA_COLOURS + q];
                const float alone = std::min(at(p, i, p), at(q, i, q)) - extra(p, q);
                if (alone <= 0 || boxDistanceSquared(colour, mix) >= alone * alone) continue;
                at(p, i, q) = at(q, i, p) = std::sqrt(mixCost(colour, mix)) + extra(p, q);
            }
    }
    return search;
}

void fillGreedily(Search& search, size_t size) {
    while (search.chosen.size() < size) {
        const std::vector<float> now = search.costNow();
        double cost = 0;
        const int best = search.bestCandidate(search.chosen.size(), now.data(), 1, &cost);
        search.chosen.push_back(static_cast<uint8_t>(best));
    }
}

void improveBySwaps(Search& search, size_t firstFree) {
    if (search.samples.empty()) return;  // a wholly transparent picture: nothing to improve
    search.measureWithout();
    for (int pass = 0; pass < MAX_SWAP_PASSES; ++pass) {
        bool swapped = false;
        for (size_t slot = firstFree; slot < search.chosen.size(); ++slot) {
            const float* baseline = &search.without[slot];
            const double now =
                search.costWith(slot, search.chosen[slot], baseline, PALETTE_ENTRIES);
            double cost = 0;
            const int best = search.bestCandidate(slot, baseline, PALETTE_ENTRIES, &cost);
            if (best >= 0 && cost < now * (1 - 1e-6)) {
                search.chosen[slot] = static_cast<uint8_t>(best);
                search.measureWithout();
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}

}  // namespace

PaletteRule blackBackgroundRule() {
    PaletteRule rule;
    rule.keptEntries = 1;
    return rule;
}

EgaPalette choosePalette(const ScreenPicture& picture, const PaletteRule& rule, bool mixing) {
    EgaPalette palette = rule.ega;
    std::vector<int> freeEntries;
    Search search = searchOver(samplesOf(picture), mixing);
    for (int e = 0; e < PALETTE_ENTRIES; ++e) {
        if (rule.keptEntries & (1u << e)) {
            palette[e] &= 0x3F;
            if (!search.isChosen(palette[e])) search.chosen.push_back(palette[e]);
        } else {
            freeEntries.push_back(e);
        }
    }
    const size_t firstFree = search.chosen.size();
    fillGreedily(search, firstFree + freeEntries.size());
    improveBySwaps(search, firstFree);
    std::vector<uint8_t> picked(search.chosen.begin() + static_cast<ptrdiff_t>(firstFree),
                                search.chosen.end());
    std::sort(picked.begin(), picked.end(), [](uint8_t x, uint8_t y) {
        return egaSeen(x).l < egaSeen(y).l || (egaSeen(x).l == egaSeen(y).l && x < y);
    });
    for (size_t i = 0; i < freeEntries.size(); ++i) palette[freeEntries[i]] = picked[i];
    return palette;
}

}  // namespace library::picture
