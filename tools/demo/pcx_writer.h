#pragma once
// Writes ZSoft PCX files (version 5, run-length encoded) from a saved 16-colour image
// block: four bit planes with the 16-colour map, or one plane of two colours. It
// writes what the editor imports and nothing more: no 256-colour map, no reading.
#include <cstdint>
#include <vector>

#include "platform/gfx/graphics.h"

namespace tools::demo {

constexpr int HEADER_BYTES = 128;
constexpr int MAP_BYTES = 48;

// The 16 RGB triples (8 bits a component) that the palette's EGA colours stand for.
void colourMap(const platform::gfx::Palette& palette, uint8_t map[MAP_BYTES]);

// A PCX file of the image block (as platform::gfx::getImage lays it out) in four planes.
std::vector<uint8_t> encodeFourPlanes(const uint8_t* image, const platform::gfx::Palette& palette);
// A PCX file of one plane: colour 0 stays 0, every other colour becomes 1. Map entry 1
// (what other readers show for 1) and entry 15 (what a one-plane image written to all
// four planes shows) both get the palette's colour 15.
std::vector<uint8_t> encodeOnePlane(const uint8_t* image, const platform::gfx::Palette& palette);

}  // namespace tools::demo
