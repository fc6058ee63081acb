#pragma once
// PNG decoded by libpng for the picture reader; for decode.cpp only.
#include <cstddef>
#include <cstdint>

#include "library/picture/decode.h"

namespace library::picture {

// Decodes a PNG of any colour type, depth and interlacing into 8-bit sRGB with alpha,
// refusing a picture of more than MAX_PIXELS before its data is inflated and a file
// whose data stops before the picture's last row (in every pass of an interlaced one).
Decoded decodePng(const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
