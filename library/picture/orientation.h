#pragma once
// A photograph's orientation tag: the Exif block (a JPEG's APP1 segment) says how the
// stored picture must be turned or mirrored to show upright.
#include <cstddef>
#include <cstdint>

#include "library/picture/rgba_image.h"

namespace library::picture {

// The orientation (1 to 8, as Exif numbers them) the block gives: 1, upright, when it
// is no Exif block or gives none.
int exifOrientation(const uint8_t* block, size_t size);
// The image turned and mirrored as orientation says, so that it shows upright.
void turnUpright(RgbaImage* image, int orientation);

}  // namespace library::picture
