#pragma once
// Where the emulated screen goes in a window: the largest 4:3 rectangle, centred, the
// rest black bars, as a monitor of the time showed every mode at its own 4:3 shape.
#include <SDL.h>

namespace platform::window {

SDL_Rect fitMonitor(int windowWidthPx, int windowHeightPx);

}  // namespace platform::window
