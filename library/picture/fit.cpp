// Area averaging, one axis after the other, in linear light with premultiplied alpha,
// streamed row by row so a large source never needs a copy in floating point.
#include "library/picture/fit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace library::picture {

namespace {

// The share of source pixel `source` in each destination pixel of one axis.
struct Share {
    int source = 0;
    int destination = 0;
    // Fraction of the destination pixel that this source pixel covers.
    float weight = 0;
};

// Destination pixel j covers source span [j * n / m, (j + 1) * n / m).
std::vector<Share> sharesOf(int sourcePx, int destinationPx) {
    // Ordered by destination, with source indexes that never go back. 5 pixels onto 2 give
    // destination 0 sources 0, 1, 2 at 0.4, 0.4, 0.2, and destination 1 sources 2, 3, 4 at 0.2,
    // 0.4, 0.4.
    std::vector<Share> shares;
    const double scale = static_cast<double>(sourcePx) / destinationPx;
    for (int j = 0; j < destinationPx; ++j) {
        const double low = j * scale, high = (j + 1) * scale;
        // Rounding may lift the last high just above sourcePx; the bound keeps the index inside
        // the axis.
        const int last = std::min(sourcePx, static_cast<int>(std::ceil(high)));
        for (int i = static_cast<int>(low); i < last; ++i) {
            const double covered = std::min(high, i + 1.0) - std::max(low, static_cast<double>(i));
            // Skips slivers left by rounding at pixel borders. Dividing by scale makes a
            // destination's weights add up to about 1, which keeps brightness.
            if (covered > 1e-9) shares.push_back({i, j, static_cast<float>(covered / scale)});
        }
    }
    return shares;
}

// Light already multiplied by alpha, so the colour stored under a fully transparent pixel adds
// nothing to an average.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

void addTo(Premultiplied& sum, const Premultiplied& p, float weight) {
    sum.r += p.r * weight;
    sum.g += p.g * weight;
    sum.b += p.b * weight;
    sum.a += p.a * weight;
}

void sourceRow(const RgbaImage& image, int y, std::vector<Premultiplied>& row) {
    const uint8_t* in = image.rgba.data() + size_t{4} * image.widthPx * y;
    for (int x = 0; x < image.widthPx; ++x, in += 4) {
        const float alpha = in[3] / 255.0f;
        row[x] = {linearOf(in[0]) * alpha, linearOf(in[1]) * alpha, linearOf(in[2]) * alpha, alpha};
    }
}

}  // namespace

ScreenShape screenShapeOf(int mode) {
    assert(mode >= 0 && mode <= 2 && "screenShapeOf: the display mode must be 0 to 2");
    static constexpr int HEIGHTS[] = {200, 350, 480};
    // A 4:3 monitor shows every mode 640 pixels wide and 480 square ones high.
    return {640, HEIGHTS[mode], 480.0 / HEIGHTS[mode]};
}

// Works in square pixels: 800 x 600 in mode 0 becomes 800 x 250 after the aspect of 2.4, and the
// scale 0.8 gives 640 x 200. The 1.0 keeps small pictures from being enlarged.
PixelSize fittedSize(int widthPx, int heightPx, const ScreenShape& screen) {
    const double width = widthPx, height = heightPx / screen.pixelAspect;
    const double scale = std::min({1.0, screen.widthPx / width, screen.heightPx / height});
    // A very thin picture could round to 0 pixels on one side, so each side is held to at least 1.
    return {std::clamp(static_cast<int>(std::lround(width * scale)), 1, screen.widthPx),
            std::clamp(static_cast<int>(std::lround(height * scale)), 1, screen.heightPx)};
}

ScreenPicture fitToScreen(const RgbaImage& image, const ScreenShape& screen) {
    const PixelSize size = fittedSize(image.widthPx, image.heightPx, screen);
    const std::vector<Share> across = sharesOf(image.widthPx, size.widthPx);
    const std::vector<Share> down = sharesOf(image.heightPx, size.heightPx);
    std::vector<Premultiplied> sums(size_t{1} * size.widthPx * size.heightPx);
    std::vector<Premultiplied> row(image.widthPx), narrowed(size.widthPx);
    size_t next = 0;
    for (int y = 0; y < image.heightPx; ++y) {
        sourceRow(image, y, row);
        std::fill(narrowed.begin(), narrowed.end(), Premultiplied{});
        for (const Share& s : across) addTo(narrowed[s.destination], row[s.source], s.weight);
        // A source row feeds two destination rows when their border falls inside it. next only
        // moves forward, which relies on down being ordered by source.
        for (; next < down.size() && down[next].source == y; ++next) {
            Premultiplied* out = sums.data() + size_t{1} * size.widthPx * down[next].destination;
            for (int x = 0; x < size.widthPx; ++x) addTo(out[x], narrowed[x], down[next].weight);
        }
    }
    ScreenPicture picture{size.widthPx, size.heightPx, {}, {}};
    picture.light.resize(sums.size());
    picture.opaque.resize(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) {
        // The light is not divided by alpha again: a half transparent pixel keeps half its light,
        // as if over black, and any alpha above 0 counts as opaque.
        picture.light[i] = {sums[i].r, sums[i].g, sums[i].b};
        picture.opaque[i] = sums[i].a > 0 ? 1 : 0;
    }
    return picture;
}

}  // namespace library::picture
