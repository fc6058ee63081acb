#pragma once
// Choosing a picture's 16 palette entries among the 64 EGA colours: the entries that
// must stay (colour 0, the colours of a task's text lines, or all 16 when the task's
// pictures already fix the palette) keep their values, the others get the colours
// that bring the picture's pixels nearest to a colour of the palette, as Seen
// measures it.
#include <array>
#include <cstdint>
#include <vector>

#include "library/picture/colour.h"
#include "library/picture/fit.h"

namespace library::picture {

using EgaPalette = std::array<uint8_t, PALETTE_ENTRIES>;

struct PaletteRule {
    EgaPalette ega{};          // the values of the entries that stay
    uint16_t keptEntries = 0;  // bit i set: entry i keeps ega[i]
};

// A rule that keeps entry 0 black and chooses the other 15.
PaletteRule blackBackgroundRule();

// The palette for the pixels' colours (transparent pixels left out); mixing: the picture
// will be dithered, so colours between two of the palette count as well as theirs.
EgaPalette choosePalette(const ScreenPicture& picture, const PaletteRule& rule, bool mixing);

}  // namespace library::picture
