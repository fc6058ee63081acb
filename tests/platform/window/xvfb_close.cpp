/*
 * Each request opens its own connection to the display, fills in one client message and sends it,
 * and closing the connection flushes it out. The close request goes to the window itself, the
 * full-screen change to the root window.
 */
#include "tests/platform/window/xvfb_close.h"

#include <X11/Xlib.h>

#include <cstdlib>

#include "tests/platform/window/xvfb.h"

namespace tests_platform_window {

bool requestClose(const std::string& window) {
    ::Display* x = XOpenDisplay(displayName().c_str());
    if (x == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(window.c_str(), nullptr, 10);
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, whatever
    // events it selected.
    XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(x);
    return true;
}

void leaveFullScreen(const std::string& window) {
    ::Display* x = XOpenDisplay(displayName().c_str());
    if (x == nullptr) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::strtoul(window.c_str(), nullptr, 10);
    event.xclient.message_type = XInternAtom(x, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;  // remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 2;  // asked by a pager
    // A manager selects substructure redirection on the root window, so this mask brings the
    // message to it.
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XCloseDisplay(x);
}

}  // namespace tests_platform_window
