#pragma once
// The adapter's one state record, shared by the files of the vga unit only.
#include <array>
#include <cstdint>

#include "platform/colours/ega_colours.h"
#include "platform/vga/vga.h"

namespace platform::vga {

using Registers16 = std::array<uint8_t, 16>;
using Registers8 = std::array<uint8_t, 8>;
using DacTable = std::array<std::array<uint8_t, 3>, 256>;  // 6-bit red, green, blue

// Power-on values: colour don't care 0x0F, bit mask 0xFF; map mask 0x0F.
constexpr Registers16 GRAPHICS_RESET = {0, 0, 0, 0, 0, 0, 0, 0x0F, 0xFF};
constexpr Registers8 SEQUENCER_RESET = {0, 0, 0x0F};
// The EGA palette registers at power-on.
constexpr Registers16 PALETTE_RESET = platform::colours::POWER_ON_PALETTE;

// The 64 EGA colours in DAC entries 0-63.
constexpr DacTable egaDac() {
    DacTable dac{};
    for (int i = 0; i < platform::colours::EGA_COLOURS; ++i) dac[i] = platform::colours::egaDac(i);
    return dac;
}

struct Adapter {
    uint8_t planes[PLANES][PLANE_SIZE] = {};
    uint8_t latches[PLANES] = {};
    Registers16 graphics = GRAPHICS_RESET;
    Registers8 sequencer = SEQUENCER_RESET;
    uint8_t graphicsIndex = 0;
    uint8_t sequencerIndex = 0;
    Registers16 palette = PALETTE_RESET;
    DacTable dac = egaDac();
    Display display = Display::TEXT;
    int heightPx = 400;
    TextCell cells[TEXT_ROWS * TEXT_COLUMNS] = {};
    int cursorRow = 0;
    int cursorColumn = 0;
    TileChanges changes;
};

extern Adapter adapter;

// Marks every tile changed (palette, DAC, display).
void markAll();
// Marks the two tiles of each text cell from row top, column left to row bottom, column
// right changed (the part on the screen).
void markCells(int top, int left, int bottom, int right);
inline void markCell(int row, int column) {
    markCells(row, column, row, column);
}

}  // namespace platform::vga
