#pragma once
// The SDL2 window front end: the emulated screen at a monitor's 4:3 shape, the real
// keyboard into the BIOS buffer, the speaker. SDL appears in this unit and nowhere else.
#include "platform/machine/frontend.h"

namespace platform::window {

// Opens the window titled after the program (fullscreen when QUIZ_FULLSCREEN=1).
// Returns false with a message on standard error when no display or SDL cannot start.
bool start(const char* programName, bool fullscreen, platform::machine::Frontend* frontend);

}  // namespace platform::window
