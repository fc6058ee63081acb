#pragma once
// The moving outline that marks one answer frame at a time: dashes of 8 lit and 8
// black pixels running clockwise, one pixel per display frame, in changing colours,
// over the frame's edges, which are saved before and put back after.
#include "platform/gfx/rect.h"
#include "runner/runner.h"

namespace runner {

// Runs the outline on frame until a key waits or the task's time runs out; returns
// the key's code, or -1 on the time-out.
int highlightFrame(Runner& run, const platform::gfx::Rect& frame);

}  // namespace runner
