/*
 * Integer arithmetic that places the 4:3 picture in a window and maps its pixels back to the
 * source.
 */
#include "platform/window/monitor_fit.h"

namespace platform::window {

SDL_Rect fitMonitor(int windowWidthPx, int windowHeightPx) {
    SDL_Rect rect{};
    // 1920 x 1080 gives 5760 > 4320, so the height limits: 1440 x 1080 at x = 240.
    if (windowWidthPx * 3 > windowHeightPx * 4) {
        rect.h = windowHeightPx;
        rect.w = windowHeightPx * 4 / 3;
    } else {
        rect.w = windowWidthPx;
        rect.h = windowWidthPx * 3 / 4;
    }
    rect.x = (windowWidthPx - rect.w) / 2;
    rect.y = (windowHeightPx - rect.h) / 2;
    return rect;
}

int sourceOf(int d, int sourceExtent, int extent) {
    return static_cast<int>((2LL * d + 1) * sourceExtent / (2LL * extent));
}

}  // namespace platform::window
