#pragma once
// The CP866 bitmap fonts of the video BIOS, converted at build time from the
// console fonts: 256 glyphs each, one byte per row from the top, bit 7 leftmost.
#include <cstdint>

namespace platform::fonts {

extern const uint8_t ROM_8X8[256 * 8];
extern const uint8_t ROM_8X14[256 * 14];
extern const uint8_t ROM_8X16[256 * 16];

}  // namespace platform::fonts
