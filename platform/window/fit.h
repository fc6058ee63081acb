#pragma once
// Where the emulated screen goes in a window: the largest 4:3 rectangle, centred, the
// rest black bars, as a monitor of the time showed every mode at its own 4:3 shape.

namespace window {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Rect fitMonitor(int windowWidthPx, int windowHeightPx);

}  // namespace window
