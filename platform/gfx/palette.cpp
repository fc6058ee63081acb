// The 16 palette registers as the 17-byte palette record: each entry a 6-bit EGA
// colour, which the adapter looks up in its DAC.
#include <algorithm>

#include "platform/colours/ega_colours.h"
#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"

namespace platform::gfx {

namespace {

constexpr int ENTRIES = 16;
constexpr int8_t KEEP_ENTRY = -1;  // an entry of -1 leaves its register as it is
constexpr uint8_t COLOUR_BITS = 0x3F;

constexpr Palette powerOnPalette() {
    Palette palette{ENTRIES, {}};
    for (int i = 0; i < ENTRIES; ++i)
        palette.colors[i] = static_cast<int8_t>(platform::colours::POWER_ON_PALETTE[size_t(i)]);
    return palette;
}

constexpr Palette DEFAULT_PALETTE = powerOnPalette();

}  // namespace

void getPalette(Palette* palette) {
    palette->size = ENTRIES;
    for (int i = 0; i < ENTRIES; ++i) {
        palette->colors[i] = static_cast<int8_t>(platform::vga::paletteRegister(i) & COLOUR_BITS);
    }
}

// Only the first size entries are set, at most 16.
void setAllPalette(const Palette* palette) {
    int count = std::min<int>(palette->size, ENTRIES);
    for (int i = 0; i < count; ++i) {
        if (palette->colors[i] == KEEP_ENTRY) continue;
        platform::vga::setPaletteRegister(i,
                                          static_cast<uint8_t>(palette->colors[i]) & COLOUR_BITS);
    }
}

const Palette& defaultPalette() {
    return DEFAULT_PALETTE;
}

}  // namespace platform::gfx
