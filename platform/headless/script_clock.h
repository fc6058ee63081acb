#pragma once
// The clock of a scripted run: the script player's virtual clock, whatever the front end.
#include "platform/machine/timebase.h"

namespace headless {

timebase::Clock scriptClock();

}  // namespace headless
