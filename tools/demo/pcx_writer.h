#pragma once
// Writes the demo's PCX files from a saved 16-colour image block with the picture
// library's PCX pieces: four bit planes with the 16-colour map, or one plane of two
// colours. It writes what the editor imports and nothing more.
#include <cstdint>
#include <vector>

#include "library/picture/pcx_encode.h"
#include "platform/gfx/graphics.h"

namespace tools::demo {

// The 16 RGB triples (8 bits a component) that the palette's EGA colours stand for.
void colourMap(const platform::gfx::Palette& palette, uint8_t map[library::picture::PCX_MAP_BYTES]);

// A PCX file of the image block (as platform::gfx::getImage lays it out) in four planes.
std::vector<uint8_t> encodeFourPlanes(const uint8_t* image, const platform::gfx::Palette& palette);
// A PCX file of one plane: colour 0 stays 0, every other colour becomes 1. Map entry 1
// (what other readers show for 1) and entry 15 (what a one-plane image written to all
// four planes shows) both get the palette's colour 15.
std::vector<uint8_t> encodeOnePlane(const uint8_t* image, const platform::gfx::Palette& palette);

}  // namespace tools::demo
