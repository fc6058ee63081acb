#pragma once
// Colours in linear light sorted into 64 x 64 x 64 cells spaced evenly in the square
// root of each component (finer in the dark, as the eye sees): near enough for a
// histogram or for remembering the palette entry found for a colour, so that the work
// per pixel is a look-up for most pixels.
#include <cstdint>

#include "library/picture/colour.h"

namespace library::picture {

constexpr int CELL_LEVELS = 64;
constexpr int COLOUR_CELLS = CELL_LEVELS * CELL_LEVELS * CELL_LEVELS;

// The cell of a colour of components 0 to 1.
uint32_t colourCellOf(const Linear& colour);
// The colour at the centre of a cell.
Linear cellCentre(uint32_t cell);

}  // namespace library::picture
