// A look that finds nothing new costs what an empty look at the keyboard costs, so a
// program that waits on the mouse alone never spins and a script's clock moves on.
#include "platform/bios/mouse.h"

#include <algorithm>
#include <cassert>

#include "platform/bios/keyboard.h"
#include "platform/machine/timebase.h"
#include "platform/vga/vga.h"

namespace platform::bios {

namespace {

struct Mouse {
    MouseStatus status;
    MouseClicks presses[MOUSE_BUTTONS];
    MouseClicks releases[MOUSE_BUTTONS];
    bool news = false;  // something changed since the program last looked
};

Mouse mouse;

// A look at the mouse: the host's events taken in first, as for the keyboard.
void look() {
    pollHost();
    if (!mouse.news) platform::machine::idleLook();
    mouse.news = false;
}

MouseClicks taken(MouseClicks* clicks) {
    MouseClicks answer = *clicks;
    clicks->count = 0;
    return answer;
}

}  // namespace

bool resetMouse() {
    mouse.status.buttons = 0;
    for (int b = 0; b < MOUSE_BUTTONS; ++b) mouse.presses[b] = mouse.releases[b] = {};
    mouse.news = false;
    return true;
}

MouseStatus mouseStatus() {
    look();
    return mouse.status;
}

MouseClicks mousePresses(int button) {
    assert(button >= 0 && button < MOUSE_BUTTONS && "bios::mousePresses: button 0 or 1");
    look();
    return taken(&mouse.presses[button]);
}

MouseClicks mouseReleases(int button) {
    assert(button >= 0 && button < MOUSE_BUTTONS && "bios::mouseReleases: button 0 or 1");
    look();
    return taken(&mouse.releases[button]);
}

void moveMouse(int x, int y) {
    const int16_t nx = static_cast<int16_t>(std::clamp(x, 0, platform::vga::WIDTH_PX - 1));
    const int16_t ny = static_cast<int16_t>(std::clamp(y, 0, platform::vga::heightPx() - 1));
    if (nx == mouse.status.x && ny == mouse.status.y) return;
    mouse.status.x = nx;
    mouse.status.y = ny;
    mouse.news = true;
}

void setMouseButton(int button, bool down) {
    assert(button >= 0 && button < MOUSE_BUTTONS && "bios::setMouseButton: button 0 or 1");
    const uint16_t bit = static_cast<uint16_t>(1u << button);
    if (((mouse.status.buttons & bit) != 0) == down) return;
    mouse.status.buttons =
        static_cast<uint16_t>(down ? mouse.status.buttons | bit : mouse.status.buttons & ~bit);
    MouseClicks& clicks = down ? mouse.presses[button] : mouse.releases[button];
    clicks = {static_cast<uint16_t>(clicks.count + 1), mouse.status.x, mouse.status.y};
    mouse.news = true;
}

}  // namespace platform::bios
