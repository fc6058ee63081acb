// The adapter's hot paths: converting a 640 x 480 frame to RGB for the window and
// snapshots, and display writes in write mode 2 as a fill of the screen does them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/vga/vga.h"

namespace {

void fillPlanes() {
    for (int p = 0; p < vga::PLANES; ++p) {
        uint8_t* bytes = vga::plane(p);
        for (uint32_t i = 0; i < vga::PLANE_SIZE; ++i) bytes[i] = static_cast<uint8_t>(i * (p + 3));
    }
}

void renderFrame640x480(benchmark::State& state) {
    vga::setDisplay(vga::Display::GRAPHICS, 480);
    fillPlanes();
    std::vector<uint32_t> pixels(static_cast<size_t>(vga::WIDTH_PX) * 480);
    for (auto _ : state) {
        vga::renderRgb(pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * vga::WIDTH_PX * 480);
}
BENCHMARK(renderFrame640x480);

// One screen of 640 x 480 written byte by byte: a latch-loading read, then a colour
// written in write mode 2 under a bit mask that is not all ones.
void writeMode2Screen(benchmark::State& state) {
    vga::resetController();
    vga::outPort(vga::GC_INDEX, vga::GC_MODE);
    vga::outPort(vga::GC_DATA, 2);
    vga::outPort(vga::GC_INDEX, vga::GC_BIT_MASK);
    vga::outPort(vga::GC_DATA, 0x7E);
    constexpr uint32_t BYTES = 80 * 480;
    uint8_t colour = 0;
    for (auto _ : state) {
        for (uint32_t offset = 0; offset < BYTES; ++offset) {
            vga::readMemory(offset);
            vga::writeMemory(offset, colour);
        }
        colour = static_cast<uint8_t>((colour + 1) & 15);
    }
    state.SetItemsProcessed(state.iterations() * BYTES);
    vga::resetController();
}
BENCHMARK(writeMode2Screen);

}  // namespace
