#pragma once
// The moving outline that marks one answer frame at a time: dashes of 8 lit and 8
// black pixels running clockwise, one pixel per display frame, in changing colours,
// over the frame's edges, which are saved before and put back after.
#include <cstdint>

namespace runner {

// A frame's rectangle: columns x to x + w and rows y to y + h, both edges included.
struct FrameRect {
    int16_t w = 0;
    int16_t h = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// Runs the outline on frame until a key waits or the task's time runs out; returns
// the key's code, or -1 on the time-out.
int highlightFrame(const FrameRect& frame);

}  // namespace runner
