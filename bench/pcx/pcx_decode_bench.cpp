// Decoding a full 640 x 480 16-colour PCX file onto the display, the picture import's
// longest step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/pcx/pcx.h"

namespace {

// A 640 x 480 four-plane file whose lines mix runs (bands of one colour) with bytes
// that need no run, as a scanned picture does.
std::vector<uint8_t> sixteenColourFile() {
    std::vector<uint8_t> file(platform::pcx::HEADER_BYTES, 0);
    file[0] = platform::pcx::MANUFACTURER;
    file[1] = 5;
    file[2] = 1;
    file[platform::pcx::AT_BITS_PER_PIXEL] = 1;
    file[platform::pcx::AT_X_MAX] = 639 & 0xFF;
    file[platform::pcx::AT_X_MAX + 1] = 639 >> 8;
    file[platform::pcx::AT_Y_MAX] = 479 & 0xFF;
    file[platform::pcx::AT_Y_MAX + 1] = 479 >> 8;
    file[platform::pcx::AT_PLANES] = 4;
    file[platform::pcx::AT_BYTES_PER_LINE] = 80;
    for (int line = 0; line < 480; ++line) {
        for (int plane = 0; plane < 4; ++plane) {
            file.push_back(0xC0 | 40);
            file.push_back((line >> plane) & 1 ? 0xFF : 0x00);
            for (int i = 0; i < 40; ++i)
                file.push_back(static_cast<uint8_t>((line + i * plane) & 0x3F));
        }
    }
    return file;
}

void decodeFullScreen(benchmark::State& state) {
    const std::string name = "/tmp/quiz-bench-" + std::to_string(getpid()) + ".pcx";
    const std::vector<uint8_t> bytes = sixteenColourFile();
    FILE* out = std::fopen(name.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    platform::pcx::selectPcxDisplay(platform::pcx::DISPLAY_VGA_480);
    for (auto _ : state) {
        if (platform::pcx::drawPcxFile(name.c_str(), 0, 0, 0) != platform::pcx::OK) {
            state.SkipWithError("the picture does not decode");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480 / 2);
    std::remove(name.c_str());
}
BENCHMARK(decodeFullScreen)->Unit(benchmark::kMillisecond);

}  // namespace
