#pragma once
// The PC key behind each SDL scan code: the physical key, whatever the desktop layout.
// Keys that BIOS function 0 never reports (F11, F12, the Windows keys) map to none.
#include <SDL.h>

#include "platform/bios/key_layout.h"

namespace platform::window {

// scan 0 when the PC keyboard has no such key.
platform::bios::PcKey pcKeyOf(SDL_Scancode scancode);

}  // namespace platform::window
