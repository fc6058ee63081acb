/*
 * Turns SDL mouse events into pointer positions and button states for the mouse service. A button
 * event first moves the pointer to its own position and then reports the button, so a press counts
 * where it was made.
 */
#include "platform/window/mouse_events.h"

#include "platform/bios/mouse.h"
#include "platform/vga/vga.h"
#include "platform/window/monitor_fit.h"

namespace platform::window {

namespace {

// The window point (x, y) to the emulated screen's pixel it shows, outside it the nearest.
void movePointer(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const SDL_Rect monitor = fitMonitor(width, height);
    // sourceOf divides by these extents, so a window too small to hold a picture stops here.
    if (monitor.w <= 0 || monitor.h <= 0) return;
    // Over the black bars the result can be negative or past the last pixel; it is passed on
    // unclamped.
    platform::bios::moveMouse(sourceOf(x - monitor.x, platform::vga::WIDTH_PX, monitor.w),
                              sourceOf(y - monitor.y, platform::vga::heightPx(), monitor.h));
}

int serviceButton(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return platform::bios::MOUSE_LEFT;
    if (button == SDL_BUTTON_RIGHT) return platform::bios::MOUSE_RIGHT;
    // Other buttons still move the pointer and count as taken, but set no button.
    return -1;
}

}  // namespace

bool takeMouseEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            movePointer(event.motion.windowID, event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            movePointer(event.button.windowID, event.button.x, event.button.y);
            const int button = serviceButton(event.button.button);
            if (button >= 0)
                platform::bios::setMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::window
