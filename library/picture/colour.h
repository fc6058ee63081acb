#pragma once
// Colours as the conversion works with them: 8-bit sRGB decoded to linear light (where
// pixels are averaged and dithering errors are carried), a perceptual space where
// colours are compared (Seen: Oklab with the toe that makes its lightness suit dark
// tones, its two chroma axes stretched by CHROMA_STRETCH: a shift of hue or a grain of
// colour shows more in a dithered picture than a change of lightness), and the 64 colours an EGA
// palette register can show (rgbRGB: bits 5-3 one third of red, green, blue, bits 2-0 two thirds).
#include <array>
#include <cstdint>

#include "platform/colours/ega_colours.h"

namespace library::picture {

using platform::colours::EGA_COLOURS;
constexpr int PALETTE_ENTRIES = 16;
constexpr float CHROMA_STRETCH = 1.5f;

struct Linear {
    float r = 0, g = 0, b = 0;
};

// Seen's lightness and its a and b axes times CHROMA_STRETCH.
struct Seen {
    float l = 0, a = 0, b = 0;
};

// The light of each 8-bit sRGB component value, 0 to 1.
extern const std::array<float, 256> LIGHT_OF_SRGB;

inline float linearOf(uint8_t component) {
    return LIGHT_OF_SRGB[component];
}

Seen seenOf(const Linear& colour);

// Colours of less chroma than NEUTRAL_CHROMA (in Oklab, before the stretch) are neutral,
// greys as black, EGA's two greys and white are: a neutral picture is put onto the
// palette's neutral colours alone whenever they span its lightness, so that no grey
// comes out tinted.
constexpr float NEUTRAL_CHROMA = 0.02f;

inline bool neutral(const Seen& c) {
    constexpr float LIMIT = NEUTRAL_CHROMA * CHROMA_STRETCH;
    return c.a * c.a + c.b * c.b < LIMIT * LIMIT;
}

inline float distanceSquared(const Seen& x, const Seen& y) {
    const float dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

Linear egaLinear(uint8_t ega);
Seen egaSeen(uint8_t ega);

}  // namespace library::picture
