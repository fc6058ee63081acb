#pragma once
// Cutting a rectangle out of a picture's image block, so that a crop keeps every pixel
// it does not cut, also where the picture stands past the screen's edge.
#include <cstdint>

namespace editor::tools {

// Writes into cut the image block (library::imageBlockSize bytes of the new size) of
// the rectangle from (left, top) to (left + widthMinus1, top + heightMinus1) of the
// image block source, in the source's own pixels; pixels outside the source are 0.
void cutImage(const uint8_t* source, int left, int top, uint16_t widthMinus1, uint16_t heightMinus1,
              uint8_t* cut);

}  // namespace editor::tools
