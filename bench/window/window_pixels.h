#pragma once
// A window's pixels read back from the X server of the Xvfb display, and keys sent to
// it through XTest as a keyboard's would come, for the window benchmarks; the regions
// of the outline classroom's frames in a window that shows the 640 x 480 screen.
#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/editor/tools/outline_classroom.h"

namespace bench_window {

// A rectangle of window pixels.
struct Region {
    int x;
    int y;
    int width;
    int height;
};

struct Watch {
    Display* x = nullptr;
    Window window = 0;
};

// Opens a connection to the display for the window xdotool named by its id.
bool openWatch(Watch& watch, const std::string& windowId);
void closeWatch(Watch& watch);

// The region's pixel values, one a pixel, rows one after another; empty when the window
// cannot give them (not mapped yet, or gone).
std::vector<unsigned long> pixels(const Watch& watch, const Region& r);

// Presses and lets go of the key (an X keysym), sent at once.
void sendKey(const Watch& watch, KeySym key);

// The window shows the 640 x 480 screen at 4:3 in its middle. The middle half of a
// frame's top edge there, a screen pixel either side of it:
Region frameTopEdge(const Watch& watch, const tests_editor_tools::Frame& f);
// The share of the pixels on the frame's edges that are not black; -1 when the window
// cannot give them.
double litEdgeShare(const Watch& watch, const tests_editor_tools::Frame& f);

// The classroom frame whose outline marches: the one whose top edge changes over a
// few of its steps; -1 when none does within a few seconds.
int marchingFrame(const Watch& watch);

}  // namespace bench_window
