#pragma once
// Picture files for the tests, made here: PNG, JPEG and BMP written by gdk-pixbuf from
// pixels given in the test (interlaced PNG and progressive JPEG by libpng and libjpeg,
// colour PCX byte by byte), a GIF with a transparent pixel and a second frame, and
// each of them turned into a file that claims a huge size or stops short.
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

// The image written by libpng as an interlaced PNG with alpha.
Bytes interlacedPng(const library::picture::RgbaImage& image);

// The image written by libjpeg: progressive, in grey (its luma), or in CMYK inverted as
// Adobe's programs write it.
enum class JpegKind : uint8_t { PROGRESSIVE, GREY, ADOBE_CMYK };
Bytes jpegOf(const library::picture::RgbaImage& image, JpegKind kind);

// The image as a PCX file of 8-bit planes: 3 planes (24-bit), or 1 plane with a
// 256-colour map of 3 bits of red and green and 2 of blue (the colours reduced to them).
Bytes colourPcx(const library::picture::RgbaImage& image, int planes);

// A 4 x 2 GIF whose first frame is red with a blue pixel at (1, 0) and a transparent
// one at (3, 1); its second frame is all green.
Bytes twoFrameGif();

// The file with the picture's size fields set to widthPx x heightPx (checksums kept
// right), for each of the five formats.
Bytes withSize(const Bytes& file, int widthPx, int heightPx);
// The file's bytes before its image data: the headers, tables and colour maps.
Bytes beforeImageData(const Bytes& file);

void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace tests_library_picture
