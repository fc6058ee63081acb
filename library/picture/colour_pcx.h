#pragma once
// Colour PCX files for the picture reader: 256-colour ones (one 8-bit plane, the
// 256-colour map at the file's end, as ImageMagick writes "-colors 16 x.pcx") and 24-bit
// ones (three 8-bit planes). The 16-colour files the editor's PCX kit draws itself are
// not among them.
#include <cstddef>
#include <cstdint>

#include "library/picture/decode.h"

namespace library::picture {

// Whether the first bytes are the header of such a file.
bool colourPcx(const uint8_t* bytes, size_t size);
// Decodes a whole file: DAMAGED for a bad extent or bytes per line, a missing
// 256-colour map or scan lines that stop short; TOO_LARGE before any pixel is made.
Decoded decodePcx(const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
