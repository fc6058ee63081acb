// The adapter's hot paths: converting a 640 x 480 frame to RGB for the window and
// snapshots, and display writes in write mode 2 as a fill of the screen does them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/vga/vga.h"

namespace {

void fillPlanes() {
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        uint8_t* bytes = platform::vga::plane(p);
        for (uint32_t i = 0; i < platform::vga::PLANE_SIZE; ++i)
            bytes[i] = static_cast<uint8_t>(i * (p + 3));
    }
}

void renderFrame640x480(benchmark::State& state) {
    platform::vga::setDisplay(platform::vga::Display::GRAPHICS, 480);
    fillPlanes();
    std::vector<uint32_t> pixels(static_cast<size_t>(platform::vga::WIDTH_PX) * 480);
    for (auto _ : state) {
        platform::vga::renderRgb(pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * platform::vga::WIDTH_PX * 480);
}
BENCHMARK(renderFrame640x480);

// One screen of 640 x 480 written byte by byte: a latch-loading read, then a colour
// written in write mode 2 under a bit mask that is not all ones.
void writeMode2Screen(benchmark::State& state) {
    platform::vga::resetController();
    platform::vga::outPort(platform::vga::GC_INDEX, platform::vga::GC_MODE);
    platform::vga::outPort(platform::vga::GC_DATA, 2);
    platform::vga::outPort(platform::vga::GC_INDEX, platform::vga::GC_BIT_MASK);
    platform::vga::outPort(platform::vga::GC_DATA, 0x7E);
    constexpr uint32_t BYTES = 80 * 480;
    uint8_t colour = 0;
    for (auto _ : state) {
        for (uint32_t offset = 0; offset < BYTES; ++offset) {
            platform::vga::readMemory(offset);
            platform::vga::writeMemory(offset, colour);
        }
        colour = static_cast<uint8_t>((colour + 1) & 15);
    }
    state.SetItemsProcessed(state.iterations() * BYTES);
    platform::vga::resetController();
}
BENCHMARK(writeMode2Screen);

}  // namespace
