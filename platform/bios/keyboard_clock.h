#pragma once
// The clock of a run without a script: the host's clock, whose waits take in the front
// end's events through the keyboard interrupt, and a key that arrives ends waitUntil.
#include "platform/machine/timebase.h"

namespace platform::bios {

platform::machine::Clock keyboardClock();

}  // namespace platform::bios
