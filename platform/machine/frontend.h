#pragma once
// What the machine asks of a front end (the SDL window or headless): a plain table of
// functions chosen at start-up.
#include <cstdint>

namespace platform::machine {

// The screen is shown only where the program waits (for the clock, a key or the next
// frame), never at a mere look, so that a step which erases and draws again is seen whole.
struct Frontend {
    // Takes in pending host events without waiting (keys go to platform::bios::storeKey).
    void (*pollEvents)();
    // A look at the keyboard or clock that found nothing new: lets the host run for about
    // a millisecond. Shows the screen only when a change has gone unshown for long, for
    // a program that looks without ever waiting.
    void (*idleLook)();
    // Sleeps until the host clock reaches deadlineMs (0x7FFF... for none) or an event
    // comes, showing the screen if it changed (at most once per frame).
    void (*waitEvents)(int64_t deadlineMs);
    // Shows the screen if it changed since it was last shown (at most once per frame).
    void (*present)();
    // Waits for the next display frame and shows the screen.
    void (*waitFrame)();
    // One beep of the speaker.
    void (*bell)();
    // Closes the front end (end of the run).
    void (*shutdown)();
    // The kiosk: the window full screen for good, the desktop's keys kept from it.
    void (*enterKiosk)();
};

// The front end the machine runs with (a silent one until start-up sets one).
const Frontend& activeFrontend();
void setFrontend(const Frontend& frontend);

// Called by a front end when the user closes the window.
void requestClose();
// Called by a front end that has lost its display: runs the hang-up handler and returns
// only when there is none.
void hangUp(const char* reason);
// Runs the hang-up handler when a signal has asked for it (at each look at the keyboard).
void hangUpIfSignalled();
// A signal has asked for a hang-up not yet run: a front end's wait returns at once.
bool hangUpDue();
// For a front end whose host wait a signal does not end: wake runs inside the signal
// handler, after the hang-up is marked due (async-signal-safe calls only), and makes the
// wait end. Set once, before a hang-up handler is.
void setSignalWake(void (*wake)());

}  // namespace platform::machine
