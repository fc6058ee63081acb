#pragma once
// A drawn task, or any RGB image, as the bytes of a PNG file (libpng).
#include <string>

#include "library/task_picture.h"

namespace library {

// The PNG file's bytes; empty when libpng fails.
std::string pngOf(const RgbImage& image);

}  // namespace library
