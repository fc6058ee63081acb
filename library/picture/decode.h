#pragma once
// Reading a picture file held in memory: PNG (by libpng), JPEG (by libjpeg), GIF (its
// first frame) and BMP (by gdk-pixbuf), and 256-colour and 24-bit PCX, recognised by
// their first bytes. Every one is refused by the size its header claims before it is
// decoded, and refused when its data ends before the picture's last row. Leaves out the
// reading of the file itself and every other format.
#include <cstddef>
#include <cstdint>

#include "library/picture/rgba_image.h"

namespace library::picture {

// The most pixels a picture may have, and the longest file read for one.
constexpr int64_t MAX_PIXELS = int64_t{16} << 20;
constexpr size_t MAX_FILE_BYTES = size_t{128} << 20;

enum class Format : uint8_t { UNKNOWN, PNG, JPEG, GIF, BMP, PCX };

enum class Decoded : uint8_t {
    OK,
    UNKNOWN_FORMAT,  // none of the formats above
    DAMAGED,         // the decoder refused the data, or it stops short
    TOO_LARGE,       // more than MAX_PIXELS pixels, or a file beyond MAX_FILE_BYTES
};

Format formatOf(const uint8_t* bytes, size_t size);
// Decodes the file's bytes into image; anything but OK leaves image empty.
Decoded decodePicture(const uint8_t* bytes, size_t size, RgbaImage* image);

}  // namespace library::picture
