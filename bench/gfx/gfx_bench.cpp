// The graphics library's heaviest operations: putting a 320 x 200 picture back in copy
// and XOR mode at a column off the byte grid, and a bar over the whole 640 x 480 screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gfx/graphics.h"

namespace {

void openMode(int mode) {
    int driver = platform::gfx::VGA;
    platform::gfx::open(&driver, &mode, "");
}

// Draws 16 touching bars, each 20 pixels wide in its own colour, the last covering columns 300 to
// 319, then captures them. A graphics mode must already be open, and the bars stay on the screen
// afterwards.
std::vector<uint8_t> picture() {
    for (int i = 0; i < 16; ++i) {
        platform::gfx::setFillStyle(i % 12, i);
        platform::gfx::bar(i * 20, 0, i * 20 + 19, 199);
    }
    std::vector<uint8_t> block(platform::gfx::imageSize(0, 0, 319, 199));
    platform::gfx::getImage(0, 0, 319, 199, block.data());
    return block;
}

void putImage320x200(benchmark::State& state) {
    openMode(platform::gfx::MODE_VGA_480);
    const std::vector<uint8_t> block = picture();
    const int op = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Column 163 is 8 * 20 + 3, so the left edge falls three pixels into a byte, and the far
        // corner is 482, 300, still on the screen. In XOR mode every second put undoes the one
        // before it.
        platform::gfx::putImage(163, 101, block.data(), op);
        benchmark::ClobberMemory();
    }
    platform::gfx::close();
}
BENCHMARK(putImage320x200)->Arg(platform::gfx::COPY_PUT)->Arg(platform::gfx::XOR_PUT);

void getImage320x200(benchmark::State& state) {
    openMode(platform::gfx::MODE_VGA_480);
    std::vector<uint8_t> block = picture();
    for (auto _ : state) {
        // This area is also 320 x 200 (482 - 163 + 1 by 300 - 101 + 1), so the block sized in
        // picture() holds it exactly.
        platform::gfx::getImage(163, 101, 482, 300, block.data());
        benchmark::ClobberMemory();
    }
    platform::gfx::close();
}
BENCHMARK(getImage320x200);

void fullScreenBar(benchmark::State& state) {
    openMode(platform::gfx::MODE_VGA_480);
    platform::gfx::setFillStyle(static_cast<int>(state.range(0)), 9);
    for (auto _ : state) {
        platform::gfx::bar(0, 0, platform::gfx::maxX(), platform::gfx::maxY());
        benchmark::ClobberMemory();
    }
    platform::gfx::close();
}
BENCHMARK(fullScreenBar)->Arg(platform::gfx::SOLID_FILL)->Arg(platform::gfx::CLOSE_DOT_FILL);

}  // namespace
