#pragma once
// The formats gdk-pixbuf decodes for the picture reader; for decode.cpp only.
#include <cstddef>
#include <cstdint>

#include "library/picture/decode.h"

namespace library::picture {

// Decodes with the gdk-pixbuf loader of `type` ("gif" or "bmp") only, refusing a
// picture of more than MAX_PIXELS before its pixels are allocated.
Decoded decodeWithPixbuf(const char* type, const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
