#pragma once
// A task as a program holds it: the display mode and palette it is shown in, up to 16
// answer frames, 16 pictures and 32 text lines, in the field order of a task record.
// Pictures and line texts are memory blocks owned by their item. Leaves out the
// screen: a program puts the mode and palette on it.
#include <cstddef>
#include <cstdint>

#include "platform/colours/ega_colours.h"
#include "platform/memory/blocks.h"

namespace library {

constexpr int MAX_FRAMES = 16;
// A task's correct frame while none is marked (its frame deleted); never saved.
constexpr int16_t NO_CORRECT_FRAME = -1;
constexpr int MAX_PICTURES = 16;
constexpr int MAX_LINES = 32;
constexpr int MAX_LINE_CHARS = 78;
constexpr uint32_t READ_LINE_BLOCK_BYTES = 80;  // block of a line read from a library
// Display modes 0-2: EGA 640 x 200, EGA 640 x 350, VGA 640 x 480.
constexpr int16_t MAX_DISPLAY_MODE = 2;
constexpr int16_t DEFAULT_DISPLAY_MODE = 1;
constexpr int PALETTE_ENTRIES = 16;

// The graphics library's 17-byte palette record: size (16), then 16 signed 6-bit EGA
// colours; an entry of -1 leaves its register as it is.
struct Palette {
    uint8_t size;
    int8_t colors[PALETTE_ENTRIES];
};
static_assert(sizeof(Palette) == 17, "a palette record is 17 bytes");
// The colours a display mode starts with: the palette registers' power-on values.
constexpr Palette egaDefaultPalette() {
    Palette palette{PALETTE_ENTRIES, {}};
    for (int i = 0; i < PALETTE_ENTRIES; ++i)
        palette.colors[i] = static_cast<int8_t>(platform::colours::POWER_ON_PALETTE[size_t(i)]);
    return palette;
}
constexpr Palette EGA_DEFAULT_PALETTE = egaDefaultPalette();

// The rectangle from (x, y) to (x + width, y + height), both edges included.
struct AnswerFrame {
    int16_t width = 0;
    int16_t height = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t reserved = 0;  // stored, never interpreted
};

// width and height are the image's pixel width - 1 and height - 1, as in its block.
struct Picture {
    int16_t width = 0;
    int16_t height = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t reserved = 0;
    platform::memory::BlockRef image = platform::memory::NO_BLOCK;  // the picture's ImageBlock
    uint16_t hidden = 0;  // non-zero: left out of the redraw
};

// x: bits 0-9 the column, bit 12 the slant flag. text: a NUL-terminated CP866
// string of at most MAX_LINE_CHARS characters.
struct TextLine {
    uint16_t x = 0;
    int16_t y = 0;
    uint16_t colour = 0;
    platform::memory::BlockRef text = platform::memory::NO_BLOCK;
};

struct Task {
    int16_t mode = DEFAULT_DISPLAY_MODE;  // 0 to MAX_DISPLAY_MODE
    Palette palette = EGA_DEFAULT_PALETTE;
    int16_t frameCount = 0;
    AnswerFrame frames[MAX_FRAMES] = {};
    int16_t correctFrame = 0;  // NO_CORRECT_FRAME: none marked (the editor's only)
    int16_t pictureCount = 0;
    Picture pictures[MAX_PICTURES] = {};
    int16_t textCount = 0;
    TextLine lines[MAX_LINES] = {};
};

// Releases the blocks of the pictures and lines in use and clears their references;
// the counts stay as they are.
void freeItemBlocks(Task& task);

}  // namespace library
