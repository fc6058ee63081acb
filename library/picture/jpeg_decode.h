#pragma once
// JPEG decoded by libjpeg for the picture reader; for decode.cpp only.
#include <cstddef>
#include <cstdint>

#include "library/picture/decode.h"

namespace library::picture {

// Decodes a baseline or progressive JPEG, refusing a picture of more than MAX_PIXELS by
// its frame header and a file whose data stops before the picture's last row (libjpeg
// would fill the rest in grey). A picture that says it is turned (the orientation tag of
// its Exif block) comes out upright.
Decoded decodeJpeg(const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
