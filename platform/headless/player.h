#pragma once
// The virtual clock of a scripted run and the playing of its script: keys are typed
// once the program has looked for one for 20 ms, snapshots taken at that moment or 20 ms
// into a timed pause, waits let the clock run, and a program still waiting long after
// the script ended is stopped.
#include <cstdint>
#include <vector>

#include "platform/headless/script.h"

namespace platform::headless {

constexpr int64_t KEY_LOOK_US = 20000;  // looking (or pausing) this long takes the next key
constexpr int64_t IDLE_LOOK_US = 1000;  // what a look that finds nothing costs
constexpr int EXIT_IDLE = 124;

// Starts the clock at startMs (ms since 1970 of local time) with the script's items.
void startPlayer(std::vector<ScriptItem> items, int64_t startMs, int64_t idleLimitMs);

int64_t playerNowMs();
void playerIdleLook();
// Lets the clock run to deadlineMs, or until a scripted key arrives.
void playerWaitUntil(int64_t deadlineMs);
void playerKeyLook(bool found);
// A timed pause to deadlineMs: no key is typed in it, snapshots are taken 20 ms into it.
void playerPause(int64_t deadlineMs);
// One display frame of 1/60 s, whole even when a key arrives meanwhile.
void playerWaitFrame();

}  // namespace platform::headless
