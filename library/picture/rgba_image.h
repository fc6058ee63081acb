#pragma once
// A decoded picture: 8-bit red, green, blue and alpha per pixel (alpha not
// premultiplied), rows top to bottom.
#include <cstdint>
#include <vector>

namespace library::picture {

struct RgbaImage {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<uint8_t> rgba;  // 4 * widthPx * heightPx bytes
};

}  // namespace library::picture
