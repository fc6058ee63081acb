// Seen after its author's published matrices from linear sRGB, its lightness through
// the same author's toe, which makes it track CIE L* in the dark.
#include "library/picture/colour.h"

#include <bit>
#include <cmath>

namespace library::picture {

namespace {

float decodeSrgb(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

std::array<float, 256> lightTable() {
    std::array<float, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = decodeSrgb(static_cast<float>(i) / 255.0f);
    return table;
}

// The cube root to about 1e-5, several times faster than std::cbrt: a first guess from
// the float's exponent bits, then two Newton steps.
float cubeRoot(float x) {
    if (x <= 0) return 0;
    float y = std::bit_cast<float>(std::bit_cast<uint32_t>(x) / 3 + 709921077u);
    y = (2 * y + x / (y * y)) / 3;
    return (2 * y + x / (y * y)) / 3;
}

// Oklab's lightness alone sees dark tones too far apart (#1a1a1a lies 0.22 from black,
// nearer to EGA's dark red than to black); the toe brings them together as the eye
// does, and leaves 0 and 1 where they are.
float toe(float lightness) {
    constexpr float K1 = 0.206f, K2 = 0.03f, K3 = (1 + K1) / (1 + K2);
    const float x = K3 * lightness - K1;
    return 0.5f * (x + std::sqrt(x * x + 4 * K2 * K3 * lightness));
}

struct EgaTables {
    std::array<Linear, EGA_COLOURS> light{};
    std::array<Seen, EGA_COLOURS> seen{};
};

EgaTables egaTables() {
    EgaTables tables;
    for (int ega = 0; ega < EGA_COLOURS; ++ega) {
        const platform::colours::Rgb rgb = platform::colours::egaRgb(ega);
        tables.light[ega] = {linearOf(rgb[0]), linearOf(rgb[1]), linearOf(rgb[2])};
        tables.seen[ega] = seenOf(tables.light[ega]);
    }
    return tables;
}

const EgaTables& ega() {
    static const EgaTables tables = egaTables();
    return tables;
}

}  // namespace

const std::array<float, 256> LIGHT_OF_SRGB = lightTable();

Seen seenOf(const Linear& c) {
    const float l = cubeRoot(0.4122214708f * c.r + 0.5363325363f * c.g + 0.0514459929f * c.b);
    const float m = cubeRoot(0.2119034982f * c.r + 0.6806995451f * c.g + 0.1073969566f * c.b);
    const float s = cubeRoot(0.0883024619f * c.r + 0.2817188376f * c.g + 0.6299787005f * c.b);
    return {toe(0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s),
            CHROMA_STRETCH * (1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s),
            CHROMA_STRETCH * (0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s)};
}

Linear egaLinear(uint8_t colour) {
    return ega().light[colour & 0x3F];
}

Seen egaSeen(uint8_t colour) {
    return ega().seen[colour & 0x3F];
}

}  // namespace library::picture
