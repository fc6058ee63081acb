#pragma once
// Where the emulated screen goes in a window: the largest 4:3 rectangle, centred, the
// rest black bars, as a monitor of the time showed every mode at its own 4:3 shape.
#include <SDL.h>

namespace platform::window {

SDL_Rect fitMonitor(int windowWidthPx, int windowHeightPx);

// Nearest scaling with the source pixel taken at each window pixel's centre: window
// pixel d of extent D shows source pixel (2d + 1) S / 2D.
int sourceOf(int d, int sourceExtent, int extent);

}  // namespace platform::window
