#pragma once
// What the window asks of the desktop's window manager, if one runs (X11, EWMH).
struct SDL_Window;

namespace platform::window {

// Whether a running manager lists the EWMH atom among those it supports
// (_NET_SUPPORTED on the root window). Not on X11 (Wayland, the console): true, the
// compositor or SDL does it.
bool managerSupports(SDL_Window* window, const char* atom);

// Brings the window back to the front with the input focus: mapped again if it was
// minimized or hidden, and asked of a manager as a pager asks (_NET_ACTIVE_WINDOW),
// which also switches to the window's desktop.
void activateWindow(SDL_Window* window);

}  // namespace platform::window
