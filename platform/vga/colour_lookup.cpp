// The attribute controller's 16 palette registers and the 256-entry DAC.
#include <cassert>

#include "platform/colours/ega_colours.h"
#include "platform/vga/adapter_state.h"

namespace platform::vga {

// Keeps colour lookup as two tables in the shared adapter record: a palette register yields a
// 6-bit value, which callers can use as the index of a DAC entry holding red, green and blue. The
// setters cut values to 6 bits and mark every tile, since one entry may colour pixels anywhere on
// screen.
void setPaletteRegister(int index, uint8_t value) {
    assert(index >= 0 && index < 16 && "vga::setPaletteRegister: index must be 0 to 15");
    adapter.palette[index] = value & 0x3F;
    markAll();
}

uint8_t paletteRegister(int index) {
    assert(index >= 0 && index < 16 && "vga::paletteRegister: index must be 0 to 15");
    return adapter.palette[index];
}

void setDacEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
    assert(index >= 0 && index < 256 && "vga::setDacEntry: index must be 0 to 255");
    adapter.dac[index] = {static_cast<uint8_t>(red & 0x3F), static_cast<uint8_t>(green & 0x3F),
                          static_cast<uint8_t>(blue & 0x3F)};
    markAll();
}

uint32_t dacRgb(int index) {
    assert(index >= 0 && index < 256 && "vga::dacRgb: index must be 0 to 255");
    uint32_t rgb = 0;
    // Red is shifted in first, so it ends up in bits 16-23 and blue in bits 0-7.
    for (uint8_t component : adapter.dac[index]) {
        rgb = (rgb << 8) | platform::colours::shownComponent(component);
    }
    return rgb;
}

void resetPalette() {
    adapter.palette = PALETTE_RESET;
    adapter.dac = egaDac();
    markAll();
}

}  // namespace platform::vga
