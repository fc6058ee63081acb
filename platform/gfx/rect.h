#pragma once
// A rectangle of the screen by its corner and extent: columns x to x + width and rows
// y to y + height, both edges included, as rectangle() and getImage() take them.
#include <cstdint>

namespace platform::gfx {

struct Rect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
};

}  // namespace platform::gfx
