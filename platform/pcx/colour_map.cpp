// The file's 16-colour map as a palette of the display type, and loading it.
#include "platform/dos/files.h"
#include "platform/pcx/kit_state.h"
#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"

namespace platform::pcx {

uint8_t egaColour(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint8_t>(((red & 0x48) | ((green & 0x48) >> 1) | ((blue & 0x48) >> 2)) >> 1);
}

int16_t readPcxPalette(int type, const char* fileName, uint8_t buffer[PALETTE_BUFFER_BYTES]) {
    if (displayHeightPx(type) == 0) return NO_DISPLAY;
    // The map and, when the file is that long, the number of planes after it.
    uint8_t map[AT_PLANES + 1 - AT_COLOUR_MAP] = {};
    int32_t got = 0;
    int handle = openAndRead(fileName, AT_COLOUR_MAP, map, sizeof map, &got);
    if (handle < 0) return OPEN_FAILED;
    platform::dos::close(handle);
    if (got < MAP_BYTES) return READ_FAILED;
    // A one-plane image lands in all four planes, as colour 15: that colour shows the
    // image's colour 1.
    if (got == sizeof map && map[AT_PLANES - AT_COLOUR_MAP] == 1)
        for (int c = 0; c < 3; ++c) map[3 * 15 + c] = map[3 + c];
    if (type == DISPLAY_VGA_480) {
        for (int i = 0; i < MAP_BYTES; ++i) buffer[i] = static_cast<uint8_t>(map[i] >> 2);
        return OK;
    }
    for (int i = 0; i < 16; ++i) buffer[i] = egaColour(map[3 * i], map[3 * i + 1], map[3 * i + 2]);
    buffer[16] = 0;
    return OK;
}

int16_t applyPcxPalette(const uint8_t buffer[PALETTE_BUFFER_BYTES]) {
    if (kit.displayType == 0) return NO_DISPLAY;
    if (kit.displayType == DISPLAY_VGA_480) {
        for (int i = 0; i < 16; ++i)
            platform::vga::setDacEntry(platform::vga::paletteRegister(i), buffer[3 * i],
                                       buffer[3 * i + 1], buffer[3 * i + 2]);
        return OK;
    }
    for (int i = 0; i < 16; ++i) platform::vga::setPaletteRegister(i, buffer[i] & 0x3F);
    return OK;
}

}  // namespace platform::pcx
