#pragma once
// Requests that reach a window through its manager, made by hand on the virtual
// display: the close request (what the close button and Alt+F4 send, for a display
// that runs no manager) and leaving full screen (asked of a running manager).
#include <string>

namespace tests_platform_window {

// Sends the window (an id as xdotool gives it) WM_DELETE_WINDOW; false when the display
// cannot be reached.
bool requestClose(const std::string& window);
// Asks the manager to take the window out of full screen (EWMH _NET_WM_STATE), as a
// pager or the manager's own window menu would.
void leaveFullScreen(const std::string& window);

}  // namespace tests_platform_window
