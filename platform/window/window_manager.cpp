#include "platform/window/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::window {
namespace {

constexpr long FROM_PAGER = 2;  // the source of a request that a manager grants at once

// The X11 display and window, or false (another video driver).
bool x11Of(SDL_Window* window, ::Display** display, ::Window* xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

bool supports(::Display* display, const char* name) {
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    Atom wanted = XInternAtom(display, name, True);
    if (supported == None || wanted == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return found;
}

void askManager(::Display* display, ::Window about, const char* message, long first) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = about;
    request.xclient.message_type = XInternAtom(display, message, False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = first;
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

// The desktop the manager put the window on (_NET_WM_DESKTOP), or -1.
long desktopOf(::Display* display, ::Window xwindow) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long desktop = -1;
    if (XGetWindowProperty(display, xwindow, XInternAtom(display, "_NET_WM_DESKTOP", False), 0, 1,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1)
        desktop = *reinterpret_cast<const long*>(data);
    if (data != nullptr) XFree(data);
    return desktop;
}

// A manager asked to activate a window on another desktop may only mark it as wanting
// attention: the pager's way is to switch to that desktop first.
void askActivation(::Display* display, ::Window xwindow) {
    const long desktop = desktopOf(display, xwindow);
    if (desktop >= 0 && desktop != 0xFFFFFFFF && supports(display, "_NET_CURRENT_DESKTOP"))
        askManager(display, DefaultRootWindow(display), "_NET_CURRENT_DESKTOP", desktop);
    askManager(display, xwindow, "_NET_ACTIVE_WINDOW", FROM_PAGER);
}

bool viewable(::Display* display, ::Window xwindow) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, xwindow, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

}  // namespace

bool managerSupports(SDL_Window* window, const char* atom) {
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    return !x11Of(window, &display, &xwindow) || supports(display, atom);
}

void activateWindow(SDL_Window* window) {
    ::Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11Of(window, &display, &xwindow)) {
        SDL_RestoreWindow(window);
        SDL_RaiseWindow(window);
        return;
    }
    // Mapping a minimized window asks for its normal state (ICCCM); SDL's own show would
    // wait for the map, which a manager may never grant.
    XMapRaised(display, xwindow);
    if (supports(display, "_NET_ACTIVE_WINDOW"))
        askActivation(display, xwindow);
    else if (viewable(display, xwindow))  // with no manager the window takes the focus itself
        XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
    XFlush(display);
}

}  // namespace platform::window
