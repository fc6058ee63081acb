#pragma once
// The time of the task on the screen: seconds counted as changes of the DOS clock's
// seconds, and the countdown bar along the top edge that shrinks with the time left
// once it has fallen to ShowTime, with the seconds left at its right end.
#include <cstdint>

#include "runner/runner.h"

namespace runner {

// Starts a task with its limit in seconds, gone of them already counted (a task that
// was on the screen before a crash).
void startCountdown(Countdown& countdown, int16_t limit, int16_t gone);
// Counts a second when the clock moved (and has the journal note it) and keeps the bar;
// -1 when the limit is reached.
int tickClock(Runner& run);
// Draws the bar again as it stands, after the task was drawn anew.
void redrawCountdown(const Runner& run);

}  // namespace runner
