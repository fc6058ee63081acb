#pragma once
// Writing ZSoft PCX files (version 5, run-length encoded, bit planes with the 16-colour
// map of an EGA palette): a 16-colour picture in four planes, the file the editor
// imports, and the pieces other writers of such files build on.
#include <cstdint>
#include <vector>

#include "library/picture/convert.h"

namespace library::picture {

constexpr int PCX_HEADER_BYTES = 128;
constexpr int PCX_MAP_BYTES = 48;

// Bytes of one plane's scan line: the pixels' bits, padded to an even count.
int pcxLineBytes(int widthPx);
// The 16 RGB triples of the palette's EGA colours.
void pcxColourMap(const EgaPalette& palette, uint8_t map[PCX_MAP_BYTES]);
// A header for a picture of 1-bit planes; the scan lines follow it.
std::vector<uint8_t> pcxHeader(int widthPx, int heightPx, int planes,
                               const uint8_t map[PCX_MAP_BYTES]);
// Appends one plane's scan line of pcxLineBytes bytes, run-length encoded; runs never
// reach past the line, so every reader splits the lines right.
void appendPcxLine(std::vector<uint8_t>& out, const uint8_t* line, int bytes);

std::vector<uint8_t> encodePcx(const IndexedPicture& picture);

}  // namespace library::picture
