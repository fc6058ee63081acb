#pragma once
// Reading a picture file held in memory: PNG, JPEG, GIF (its first frame) and BMP,
// recognised by their first bytes, decoded by gdk-pixbuf. Leaves out the reading of the
// file itself and every other format.
#include <cstddef>
#include <cstdint>

#include "library/picture/rgba_image.h"

namespace library::picture {

// The most pixels a picture may have, and the longest file read for one.
constexpr int64_t MAX_PIXELS = int64_t{16} << 20;
constexpr size_t MAX_FILE_BYTES = size_t{128} << 20;

enum class Format : uint8_t { UNKNOWN, PNG, JPEG, GIF, BMP };

enum class Decoded : uint8_t {
    OK,
    UNKNOWN_FORMAT,  // none of the formats above
    DAMAGED,         // the decoder refused the data
    TOO_LARGE,       // more than MAX_PIXELS pixels, or a file beyond MAX_FILE_BYTES
};

Format formatOf(const uint8_t* bytes, size_t size);
// Decodes the file's bytes into image; anything but OK leaves image empty.
Decoded decodePicture(const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
