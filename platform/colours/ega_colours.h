#pragma once
// The EGA's colours: the 64 values a palette register holds (rgbRGB: bits 0-2 blue,
// green and red at two thirds, bits 3-5 the same at one third), their red, green and
// blue as the standard DAC holds them (6 bits) and as the screen shows them (8 bits),
// and the 16 palette registers' power-on values.
#include <array>
#include <cstdint>

namespace platform::colours {

constexpr int EGA_COLOURS = 64;
using Rgb = std::array<uint8_t, 3>;  // red, green, blue

// Colours 0-7 as they are except brown (6) as 20, 8-15 as 56-63.
constexpr std::array<uint8_t, 16> POWER_ON_PALETTE = {0,  1,  2,  3,  4,  5,  20, 7,
                                                      56, 57, 58, 59, 60, 61, 62, 63};

// The DAC's 6-bit components of EGA colour ega (0-63): each 0, 21, 42 or 63.
constexpr Rgb egaDac(int ega) {
    Rgb dac{};
    for (int c = 0; c < 3; ++c)
        dac[c] = static_cast<uint8_t>(21 * (2 * (ega >> (2 - c) & 1) + (ega >> (5 - c) & 1)));
    return dac;
}

// A 6-bit DAC component as the 8 bits the screen shows: 63 becomes 255.
constexpr uint8_t shownComponent(uint8_t component) {
    return static_cast<uint8_t>(component << 2 | component >> 4);
}

// The 8-bit red, green and blue of EGA colour ega: each 0, 85, 170 or 255.
constexpr Rgb egaRgb(int ega) {
    const Rgb dac = egaDac(ega);
    return {shownComponent(dac[0]), shownComponent(dac[1]), shownComponent(dac[2])};
}

// The same as 0x00RRGGBB.
constexpr uint32_t egaRgbWord(int ega) {
    const Rgb rgb = egaRgb(ega);
    return uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
}

}  // namespace platform::colours
