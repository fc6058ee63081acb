/*
 * Takes a window into and out of full screen in one of two ways. On entry the states listed on the
 * X root window decide whether SDL is asked for desktop full screen or the window is stretched
 * over the display by hand. The choice and the old geometry stay in one shared state, so this
 * serves a single window.
 */
#include "platform/window/full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::window {
namespace {

struct FullScreen {
    bool on = false;
    // Chosen on entry and kept until the next one, so that leaving undoes what entering did.
    bool byHand = false;  // the window covers the display itself
    SDL_Rect windowed{};  // where it was before
};

FullScreen state;

// Whether the root window lists _NET_WM_STATE_FULLSCREEN among the states a running
// manager supports (EWMH _NET_SUPPORTED). Not on X11 (Wayland, the console): the
// compositor or SDL does it.
bool managerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* display = info.info.x11.display;
    // True means the atom is not created: if nobody has named it yet, no manager can have
    // announced it.
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom wanted = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || wanted == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits, so they can
        // be read as Atoms.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return found;
}

}  // namespace

void setFullScreen(SDL_Window* window, bool on) {
    // A second entry by hand would save the full-screen geometry over the windowed one.
    if (on == state.on) return;
    state.on = on;
    if (on) state.byHand = !managerDoesFullScreen(window);
    if (!state.byHand) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    if (on) {
        SDL_GetWindowPosition(window, &state.windowed.x, &state.windowed.y);
        SDL_GetWindowSize(window, &state.windowed.w, &state.windowed.h);
        // If the bounds cannot be read, the window keeps its present size.
        SDL_Rect display{0, 0, state.windowed.w, state.windowed.h};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_RaiseWindow(window);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, state.windowed.w, state.windowed.h);
        SDL_SetWindowPosition(window, state.windowed.x, state.windowed.y);
    }
}

bool fullScreen() {
    return state.on;
}

}  // namespace platform::window
