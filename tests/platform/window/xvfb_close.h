#pragma once
// The window manager's close request (what the close button and Alt+F4 send), made by
// hand on the virtual display, which runs no manager.
#include <string>

namespace tests_platform_window {

// Sends the window (an id as xdotool gives it) WM_DELETE_WINDOW; false when the display
// cannot be reached.
bool requestClose(const std::string& window);

}  // namespace tests_platform_window
