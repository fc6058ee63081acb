#pragma once
// The one clock of the machine: the host's in the window, the virtual clock with a
// script. Every timed behaviour reaches time through these functions, which go to the
// clock that start-up chose.
#include <cstdint>

namespace platform::machine {

constexpr int64_t NEVER = INT64_MAX;  // a deadline that never comes

// Milliseconds since 1970-01-01 00:00 of local time.
int64_t nowMs();
// A look at the clock or keyboard that found nothing new: costs 1 ms of virtual time
// with a script; in the window it lets the host run (never a busy spin).
void idleLook();
// Sleeps until nowMs() reaches deadlineMs or a host key arrives, whichever is first.
void waitUntil(int64_t deadlineMs);
// A timed pause that does not look at the keyboard: sleeps until nowMs() reaches
// deadlineMs; keys typed meanwhile wait in the buffer. A key script types none in it.
void pause(int64_t deadlineMs);
// The keyboard service reports each look at the buffer: a look that finds no key
// starts or prolongs a stretch of looking for one (a key script times its keys by
// it); a look that finds one ends it.
void keyLook(bool found);
// One paced animation step: waits for the next display frame (1/60 s), presenting the screen.
void waitFrame();

// A clock: one function for each of the operations above.
struct Clock {
    int64_t (*nowMs)();
    void (*idleLook)();
    void (*waitUntil)(int64_t deadlineMs);
    void (*pause)(int64_t deadlineMs);
    void (*keyLook)(bool found);
    void (*waitFrame)();
};

// Start-up sets the clock of the run; until then the host clock is in force.
void setClock(const Clock& clock);
// The host's clock with waits that sleep through the front end without taking in its
// events: all a machine without a keyboard needs (the keyboard's clock builds on it).
Clock hostClock();
// The host's time in milliseconds since 1970 of local time, whichever clock is in force.
int64_t hostNowMs();

}  // namespace platform::machine
