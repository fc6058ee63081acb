#pragma once
// The time of the task on the screen: seconds counted as changes of the DOS clock's
// seconds, and the countdown bar along the top edge that shrinks with the time left
// once it has fallen to ShowTime, with the seconds left at its right end.
#include <cstdint>

namespace runner {

struct Countdown {
    int16_t taskSeconds = 0;  // seconds counted in the current task
    int16_t taskLimit = 0;    // its limit
    bool barDrawn = false;
    uint8_t lastSecond = 0;  // the DOS clock's seconds when last counted; kept across tasks
};

extern Countdown countdown;

// Starts a task with its limit in seconds, gone of them already counted (a task that
// was on the screen before a crash).
void startCountdown(int16_t limit, int16_t gone);
// Counts a second when the clock moved (and has the journal note it) and keeps the bar;
// -1 when the limit is reached.
int tickClock();
// Draws the bar again as it stands, after the task was drawn anew.
void redrawCountdown();

}  // namespace runner
