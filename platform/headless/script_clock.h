#pragma once
// The clock of a scripted run: the script player's virtual clock, whatever the front end.
#include "platform/machine/timebase.h"

namespace platform::headless {

platform::machine::Clock scriptClock();

}  // namespace platform::headless
