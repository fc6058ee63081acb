#pragma once
// Marching outlines: dashed XOR rectangles whose dash pattern rotates and whose colour
// steps on every clock tick, drawn around the task's frames or around one rectangle
// while a command waits for a key. Every animation leaves the screen as it found it.
#include <cstdint>

#include "library/task.h"
#include "platform/gfx/rect.h"

namespace editor::task {

constexpr uint16_t OUTLINE_PATTERN_START = 0x79CF;

// The style the outlines march in, carried on from one animation to the next.
struct OutlineStyle {
    uint16_t pattern = OUTLINE_PATTERN_START;  // user dash pattern, rotated one bit per step
    int16_t colour = 1;                        // 1 to the highest colour, never 0
};

platform::gfx::Rect outlineOf(const library::AnswerFrame& frame);
platform::gfx::Rect outlineOf(const library::Picture& picture);

// Rotates the pattern left by one bit, steps the colour, and makes both current.
void stepOutlineStyle(OutlineStyle& style);
// The outline once, with the current line style, colour and write mode.
void drawOutline(const platform::gfx::Rect& rect);
// The outlines of the task's frames, n + 1 times (n 0 or 1) with a style step between
// passes.
void drawFrameOutlines(OutlineStyle& style, const library::Task& task, int n);
// Waits until the low byte of the tick count differs from last, or a key arrives;
// returns the low byte then.
uint8_t waitNextTick(uint8_t last);
// Marches the task's frames until a key waits (left in the buffer); the frames are
// gone after.
void animateFramesUntilKey(OutlineStyle& style, const library::Task& task);
// Marches one rectangle until a key waits (left in the buffer).
void animateOutlineUntilKey(OutlineStyle& style, const platform::gfx::Rect& rect);
// animateOutlineUntilKey, then reads and returns the key.
uint16_t pickByOutline(OutlineStyle& style, const platform::gfx::Rect& rect);

}  // namespace editor::task
