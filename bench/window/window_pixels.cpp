/*
 * Reads a window's pixels over a separate X connection and maps 640 x 480 screen coordinates onto
 * the window. A Watch must be opened by openWatch before the other calls use it. Frame coordinates
 * pass through monitorOf, windowX and windowY to become a Region, which pixels fetches from the
 * server; the edge and marching checks compare those values.
 */
#include "bench/window/window_pixels.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "tests/platform/window/xvfb.h"

namespace bench_window {
namespace {

constexpr int SCREEN_WIDTH_PX = 640;
constexpr int SCREEN_HEIGHT_PX = 480;

// Where the screen lies in the window.
struct Monitor {
    int left;
    int top;
    int width;
    int height;
};

// Asks for the window's size at each call, so a resize is followed. A 1920 x 1080 window gives
// width min(1920, 1440) = 1440, height 1080, left 240 and top 0.
Monitor monitorOf(const Watch& watch) {
    XWindowAttributes window{};
    XGetWindowAttributes(watch.x, watch.window, &window);
    int width = std::min(window.width, window.height * 4 / 3);
    int height = width * 3 / 4;
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

// The window column and row where a screen pixel's left and top edges fall; with half
// set, its centre.
int windowX(const Monitor& m, int x, bool half = false) {
    // Doubling both sides keeps the half pixel in whole numbers: at width 1280 and left 0, x = 10
    // gives 20 for the edge and 21 for the centre.
    return m.left + (2 * x + half) * m.width / (2 * SCREEN_WIDTH_PX);
}
int windowY(const Monitor& m, int y, bool half = false) {
    return m.top + (2 * y + half) * m.height / (2 * SCREEN_HEIGHT_PX);
}

// A region read while the window is still being mapped or already gone reads as empty.
int ignoreXError(Display*, XErrorEvent*) {
    // Xlib's default handler ends the process on such an error; returning lets XGetImage give null
    // instead.
    return 0;
}

}  // namespace

bool openWatch(Watch& watch, const std::string& windowId) {
    watch.x = XOpenDisplay(tests_platform_window::displayName().c_str());
    if (watch.x == nullptr) return false;
    // The handler belongs to the whole process, not to this connection, and closeWatch leaves it
    // set.
    XSetErrorHandler(ignoreXError);
    watch.window = static_cast<Window>(std::strtoul(windowId.c_str(), nullptr, 10));
    return true;
}

void closeWatch(Watch& watch) {
    if (watch.x != nullptr) XCloseDisplay(watch.x);
    watch.x = nullptr;
}

std::vector<unsigned long> pixels(const Watch& watch, const Region& r) {
    XImage* image = XGetImage(watch.x, watch.window, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<unsigned long> values;
    values.reserve(static_cast<size_t>(r.width) * r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) values.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return values;
}

void sendKey(const Watch& watch, KeySym key) {
    KeyCode code = XKeysymToKeycode(watch.x, key);
    XTestFakeKeyEvent(watch.x, code, True, CurrentTime);
    XTestFakeKeyEvent(watch.x, code, False, CurrentTime);
    // Xlib buffers requests, so without the flush the key could wait for a later call.
    XFlush(watch.x);
}

Region frameTopEdge(const Watch& watch, const tests_editor_tools::Frame& f) {
    Monitor m = monitorOf(watch);
    int x0 = windowX(m, f.x + f.width / 4), x1 = windowX(m, f.x + 3 * f.width / 4);
    int y0 = windowY(m, f.y - 1), y1 = windowY(m, f.y + 2);
    return {x0, y0, x1 - x0, y1 - y0};
}

double litEdgeShare(const Watch& watch, const tests_editor_tools::Frame& f) {
    Monitor m = monitorOf(watch);
    Region box{windowX(m, f.x), windowY(m, f.y), 0, 0};
    // One screen pixel past f.x + f.width, so that the centre of that last column still falls
    // inside the box; the height likewise.
    box.width = windowX(m, f.x + f.width + 1) - box.x;
    box.height = windowY(m, f.y + f.height + 1) - box.y;
    std::vector<unsigned long> values = pixels(watch, box);
    if (values.empty()) return -1;
    auto lit = [&](int x, int y) {
        int column = windowX(m, x, true) - box.x, row = windowY(m, y, true) - box.y;
        return values[static_cast<size_t>(row) * box.width + column] != 0;
    };
    return tests_editor_tools::litEdgeShare(f, lit);
}

int marchingFrame(const Watch& watch) {
    std::vector<Region> edges;
    for (const tests_editor_tools::Frame& f : tests_editor_tools::FRAMES)
        edges.push_back(frameTopEdge(watch, f));
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<std::vector<unsigned long>> first;
        for (const Region& edge : edges) first.push_back(pixels(watch, edge));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int found = -1, changed = 0;
        for (size_t i = 0; i < edges.size(); ++i)
            if (pixels(watch, edges[i]) != first[i]) found = static_cast<int>(i), ++changed;
        // Several regions changing at once, as when the whole screen is redrawn, do not tell which
        // frame marches, so the next attempt compares afresh.
        if (changed == 1) return found;
    }
    return -1;
}

}  // namespace bench_window
