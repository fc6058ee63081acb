#pragma once
// The mouse service (interrupt 0x33, as the mouse drivers of the PCs gave it): the
// pointer's place in pixels of the screen as it is shown, the buttons held, and the
// presses and releases of each button since the program last asked. The front ends
// feed it (the window's mouse and touch, a script's clicks); it leaves out the
// driver's own pointer drawing, which a program does itself.
#include <cstdint>

namespace platform::bios {

constexpr int MOUSE_LEFT = 0;
constexpr int MOUSE_RIGHT = 1;
constexpr int MOUSE_BUTTONS = 2;

// Function 3: the buttons held (bit 0 left, bit 1 right) and the pointer's place.
struct MouseStatus {
    uint16_t buttons = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// Functions 5 and 6: how many presses (releases) of a button came since the last
// call for it, and where the pointer was at the last of them.
struct MouseClicks {
    uint16_t count = 0;
    int16_t x = 0;
    int16_t y = 0;
};

// Function 0: the driver reset, counts and buttons cleared; true as a mouse is there.
bool resetMouse();
MouseStatus mouseStatus();
MouseClicks mousePresses(int button);
MouseClicks mouseReleases(int button);

// The front end's side: the pointer moved to (x, y), kept inside the screen of the
// present mode; a button went down or up at the pointer's place.
void moveMouse(int x, int y);
void setMouseButton(int button, bool down);

}  // namespace platform::bios
