// Xlib reports a lost connection through its I/O error handler, which must not return
// to Xlib's caller. The hang-up runs from there with the front end silenced first:
// nothing may be sent to the display any more, not even by the end of the run.
#include "platform/window/display_loss.h"

#include <X11/Xlib.h>

#include "platform/machine/frontend.h"

namespace platform::window {
namespace {

struct DisplayWatch {
    XIOErrorHandler xlibHandler = nullptr;  // Xlib's own: its message, then exit code 1
};

DisplayWatch watch;

void nothing() {}
void noWait(int64_t) {}

int displayLost(Display* display) {
    platform::machine::setFrontend(
        {nothing, nothing, noWait, nothing, nothing, nothing, nothing, nothing});
    platform::machine::hangUp("display");
    return watch.xlibHandler != nullptr ? watch.xlibHandler(display) : 0;
}

}  // namespace

void watchDisplayConnection() {
    watch.xlibHandler = XSetIOErrorHandler(displayLost);
}

}  // namespace platform::window
