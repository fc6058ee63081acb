/*
 * Packs three rounded square-root levels into one base-64 number, red highest, and unpacks it
 * again.
 */
#include "library/picture/colour_cells.h"

#include <cmath>

namespace library::picture {

namespace {

// Light 0.25 has root 0.5, and 0.5 * 63 + 0.5 gives level 32; lightOf(32) returns about 0.258.
uint32_t levelOf(float light) {
    return static_cast<uint32_t>(std::sqrt(light) * (CELL_LEVELS - 1) + 0.5f);
}

float lightOf(uint32_t level) {
    const float root = static_cast<float>(level) / (CELL_LEVELS - 1);
    return root * root;
}

}  // namespace

uint32_t colourCellOf(const Linear& c) {
    return (levelOf(c.r) * CELL_LEVELS + levelOf(c.g)) * CELL_LEVELS + levelOf(c.b);
}

Linear cellCentre(uint32_t cell) {
    return {lightOf(cell / (CELL_LEVELS * CELL_LEVELS)), lightOf(cell / CELL_LEVELS % CELL_LEVELS),
            lightOf(cell % CELL_LEVELS)};
}

}  // namespace library::picture
