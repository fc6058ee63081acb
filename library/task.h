#pragma once
// A task as a program holds it: up to 16 answer frames, 16 pictures and 32 text
// lines, in the field order of a task record. Pictures and line texts are memory
// blocks owned by their item; the display mode and palette live in the graphics system.
#include <cstdint>

#include "platform/memory/blocks.h"

namespace library {

constexpr int MAX_FRAMES = 16;
constexpr int MAX_PICTURES = 16;
constexpr int MAX_LINES = 32;
constexpr int MAX_LINE_CHARS = 78;
constexpr uint32_t READ_LINE_BLOCK_BYTES = 80;  // block of a line read from a library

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
    memory::BlockRef image = memory::NO_BLOCK;  // the picture's ImageBlock
    uint16_t hidden = 0;                        // non-zero: left out of the redraw
};

// x: bits 0-9 the column, bit 12 the slant flag. text: a NUL-terminated CP866
// string of at most MAX_LINE_CHARS characters.
struct TextLine {
    uint16_t x = 0;
    int16_t y = 0;
    uint16_t colour = 0;
    memory::BlockRef text = memory::NO_BLOCK;
};

struct Task {
    int16_t frameCount = 0;
    AnswerFrame frames[MAX_FRAMES] = {};
    int16_t correctFrame = 0;
    int16_t pictureCount = 0;
    Picture pictures[MAX_PICTURES] = {};
    int16_t textCount = 0;
    TextLine lines[MAX_LINES] = {};
};

// Releases the blocks of the pictures and lines in use and clears their references;
// the counts stay as they are.
void freeItemBlocks(Task& task);

}  // namespace library
