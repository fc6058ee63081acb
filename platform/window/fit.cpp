/*
 * Fits a centred 4:3 picture into a window: the side that runs out first sets the other.
 */
#include "platform/window/fit.h"

namespace window {

Rect fitMonitor(int windowWidthPx, int windowHeightPx) {
    Rect rect;
    // 1920 x 1080 compares 5760 with 4320, so the height decides and the width becomes 1440.
    if (windowWidthPx * 3 > windowHeightPx * 4) {
        rect.height = windowHeightPx;
        rect.width = windowHeightPx * 4 / 3;
    } else {
        rect.width = windowWidthPx;
        rect.height = windowWidthPx * 3 / 4;
    }
    rect.x = (windowWidthPx - rect.width) / 2;
    rect.y = (windowHeightPx - rect.height) / 2;
    return rect;
}

}  // namespace window
