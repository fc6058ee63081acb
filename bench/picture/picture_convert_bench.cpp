// The picture conversion of a photo-like 640 x 480 picture (goal: under 50 ms with
// dithering), beside its first step alone, fitting to the screen, as the baseline of
// the same run; and a 12-megapixel photo scaled down to the 640 x 350 screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "library/picture/convert.h"
#include "library/picture/fit.h"

namespace {

namespace picture = library::picture;

// Smooth colour fields with a fine grain over them, as a photograph has.
picture::RgbaImage photoLike(int widthPx, int heightPx) {
    picture::RgbaImage image{widthPx, heightPx, {}};
    image.rgba.reserve(size_t{4} * widthPx * heightPx);
    uint32_t noise = 12345;
    for (int y = 0; y < heightPx; ++y) {
        for (int x = 0; x < widthPx; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>(noise >> 27) - 16;
            const double u = static_cast<double>(x) / widthPx,
                         v = static_cast<double>(y) / heightPx;
            const double fields[3] = {0.5 + 0.4 * std::sin(6 * u + 2 * v),
                                      0.5 + 0.4 * std::sin(4 * v - 3 * u * v),
                                      0.5 + 0.4 * std::cos(5 * u * u + 3 * v)};
            for (double f : fields)
                image.rgba.push_back(
                    static_cast<uint8_t>(std::clamp(static_cast<int>(f * 255) + grain, 0, 255)));
            image.rgba.push_back(0xFF);
        }
    }
    return image;
}

void fitOnly(benchmark::State& state) {
    const picture::RgbaImage image = photoLike(640, 480);
    for (auto _ : state)
        benchmark::DoNotOptimize(picture::fitToScreen(image, picture::screenShapeOf(2)));
}
BENCHMARK(fitOnly)->Unit(benchmark::kMillisecond);

void convert(benchmark::State& state, int widthPx, int heightPx, int mode, bool dither) {
    const picture::RgbaImage image = photoLike(widthPx, heightPx);
    picture::ConvertOptions options;
    options.mode = mode;
    options.dither = dither;
    for (auto _ : state) benchmark::DoNotOptimize(picture::convertPicture(image, options));
}
BENCHMARK_CAPTURE(convert, dithered640x480, 640, 480, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert, flat640x480, 640, 480, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert, photo4000x3000to350, 4000, 3000, 1, true)->Unit(benchmark::kMillisecond);

}  // namespace
