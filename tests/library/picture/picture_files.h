#pragma once
// Picture files for the tests, made here: PNG, JPEG and BMP written by gdk-pixbuf from
// pixels given in the test, a GIF with a transparent pixel and a second frame, and
// each of them turned into a file that claims a huge size or stops half way.
#include <cstdint>
#include <string>
#include <vector>

#include "library/picture/rgba_image.h"

namespace tests_library_picture {

using Bytes = std::vector<uint8_t>;

// An image of the given size whose pixel (x, y) is colour(x, y) as 0xRRGGBBAA.
library::picture::RgbaImage imageOf(int widthPx, int heightPx, uint32_t (*colour)(int x, int y));

// The image written by gdk-pixbuf as "png", "jpeg" or "bmp" (JPEG and BMP without alpha).
Bytes encodeAs(const char* type, const library::picture::RgbaImage& image);

// A 4 x 2 GIF whose first frame is red with a blue pixel at (1, 0) and a transparent
// one at (3, 1); its second frame is all green.
Bytes twoFrameGif();

// The file with the picture's size fields set to widthPx x heightPx (checksums kept
// right), for each of the four formats.
Bytes withSize(const Bytes& file, int widthPx, int heightPx);

void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace tests_library_picture
