#pragma once
// Putting a picture's pixels onto a 16-colour palette: each pixel gets the entry
// nearest to it in the perceptual space, or, with dithering, the nearest to the pixel
// plus the error its neighbours left, carried on in linear light (serpentine
// Floyd-Steinberg), so that a region mixes to its colour as seen from a step back. A
// neutral pixel takes only the palette's neutral entries when they span its lightness,
// and passes on only the light it missed. Transparent pixels get entry 0.
#include <cstdint>
#include <vector>

#include "library/picture/fit.h"
#include "library/picture/palette_choice.h"

namespace library::picture {

// The palette entry of every pixel, rows top to bottom.
std::vector<uint8_t> mapToPalette(const ScreenPicture& picture, const EgaPalette& palette,
                                  bool dither);

}  // namespace library::picture
