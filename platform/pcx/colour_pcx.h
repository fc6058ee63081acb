#pragma once
// The PCX kit's reading of colour images that the display cannot take as they are:
// 256-colour files (one 8-bit plane, the 256-colour map at the file's end, as
// ImageMagick writes "-colors 16 x.pcx") and 24-bit files (three 8-bit planes), decoded
// from the file's bytes in memory into red, green, blue and alpha, for a caller that
// reduces them to the display's 16 colours.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pcx/pcx.h"

namespace platform::pcx {

constexpr int16_t TOO_LARGE = -7;  // more pixels than MAX_COLOUR_PIXELS
constexpr int64_t MAX_COLOUR_PIXELS = int64_t{16} << 20;

struct ColourImage {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<uint8_t> rgba;  // 4 bytes a pixel, alpha 255, rows top to bottom
};

// Whether a header is of a colour image: 8 bits per pixel in one or three planes.
bool colourImage(const Header& header);
// Decodes a whole file: OK; NOT_PCX or READ_FAILED for a file that is no PCX or shorter
// than its header; BAD_FORMAT for another kind of image, a bad extent or bytes per line,
// a missing 256-colour map or scan lines that stop short; TOO_LARGE before any pixel is
// made. Anything but OK leaves the image empty.
int16_t decodeColourPcx(const uint8_t* bytes, size_t size, ColourImage* image);

}  // namespace platform::pcx
