// Key to changed pixels in a window under Xvfb: a key goes in through XTest, as a
// keyboard's would, and the time runs until the pixels it changes are on the server's
// screen, read back from the window in a loop. The runner and the editor step their
// answer outline to the next frame at Right; each is measured beside a bare SDL2
// program that paints a square at a key (bare_sdl_window), in the same run, and the
// difference of the medians is the programs' own cost.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/editor/tools/outline_classroom.h"
#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SAMPLES = 200;
constexpr auto GIVE_UP = std::chrono::milliseconds(500);
// Keys come at random moments, so they fall at every point of the programs' frame
// clock (60 Hz) and of the outline's steps (the 18.2 Hz tick).
constexpr int LEAST_PAUSE_MS = 20;
constexpr int MOST_PAUSE_MS = 120;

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
    KeyCode key = 0;
};

// A region read while the window is still being mapped or already gone reads as empty.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

bool openWatch(Watch& watch, const std::string& windowId) {
    watch.x = XOpenDisplay(tests_platform_window::displayName().c_str());
    if (watch.x == nullptr) return false;
    XSetErrorHandler(ignoreXError);
    watch.window = static_cast<Window>(std::strtoul(windowId.c_str(), nullptr, 10));
    watch.key = XKeysymToKeycode(watch.x, XK_Right);
    return true;
}

void closeWatch(Watch& watch) {
    if (watch.x != nullptr) XCloseDisplay(watch.x);
    watch.x = nullptr;
}

// The region's pixels as the server holds them; empty when the window cannot give them.
std::string pixels(const Watch& watch, const Region& r) {
    XImage* image = XGetImage(watch.x, watch.window, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::string bytes(image->data, static_cast<size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds from the key to the read that first found the region changed; -1 when
// it did not change.
double keyToChange(const Watch& watch, const Region& region) {
    std::string before = pixels(watch, region);
    if (before.empty()) return -1;
    Clock::time_point sent = Clock::now();
    XTestFakeKeyEvent(watch.x, watch.key, True, CurrentTime);
    XTestFakeKeyEvent(watch.x, watch.key, False, CurrentTime);
    XFlush(watch.x);
    while (Clock::now() - sent < GIVE_UP) {
        double askedMs = msSince(sent);
        if (pixels(watch, region) != before) return askedMs;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return -1;
}

void pauseAtRandom(std::mt19937& random) {
    std::uniform_int_distribution<int> pauseMs(LEAST_PAUSE_MS, MOST_PAUSE_MS);
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
}

// The keys whose change was seen; the others of SAMPLES were missed.
struct Latencies {
    std::vector<double> ms;
    int missed() const { return SAMPLES - static_cast<int>(ms.size()); }
};

double percentile(std::vector<double> ms, double share) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    size_t index = static_cast<size_t>(std::ceil(share * static_cast<double>(ms.size()))) - 1;
    return ms[std::min(index, ms.size() - 1)];
}

// The bare program: each key repaints its square, read in the middle.
Latencies bareSdl(const std::string& folder, std::mt19937& random) {
    Latencies result;
    pid_t pid = tests_platform_window::startProgram({BARE_SDL_WINDOW}, folder);
    std::string window = tests_platform_window::findWindow("bare_sdl_window");
    Watch watch;
    if (window.empty() || !openWatch(watch, window)) {
        tests_platform_window::waitProgram(pid, 0);
        return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // mapped and painted
    const Region square{560, 400, 160, 8};
    for (int i = 0; i < SAMPLES; ++i) {
        pauseAtRandom(random);
        double ms = keyToChange(watch, square);
        if (ms >= 0) result.ms.push_back(ms);
    }
    closeWatch(watch);
    tests_platform_window::runOn("xdotool key Escape");
    tests_platform_window::waitProgram(pid, 5);
    return result;
}

// The middle of each frame's top edge, a pixel either side, in the window, which shows
// the 640 x 480 screen at 4:3 in its middle.
std::vector<Region> frameEdges(const Watch& watch) {
    XWindowAttributes window{};
    XGetWindowAttributes(watch.x, watch.window, &window);
    int monitorWidth = std::min(window.width, window.height * 4 / 3);
    int monitorHeight = monitorWidth * 3 / 4;
    int left = (window.width - monitorWidth) / 2, top = (window.height - monitorHeight) / 2;
    std::vector<Region> edges;
    for (const tests_editor_tools::Frame& f : tests_editor_tools::FRAMES) {
        int x0 = left + (f.x + f.width / 4) * monitorWidth / 640;
        int x1 = left + (f.x + 3 * f.width / 4) * monitorWidth / 640;
        int y0 = top + (f.y - 1) * monitorHeight / 480;
        int y1 = top + (f.y + 2) * monitorHeight / 480;
        edges.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return edges;
}

// The frame whose outline marches: the one edge that changes over a few of its steps;
// -1 when none does within a few seconds.
int marchingFrame(const Watch& watch, const std::vector<Region>& edges) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<std::string> first;
        for (const Region& edge : edges) first.push_back(pixels(watch, edge));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        int found = -1, changed = 0;
        for (size_t i = 0; i < edges.size(); ++i)
            if (pixels(watch, edges[i]) != first[i]) found = static_cast<int>(i), ++changed;
        if (changed == 1) return found;
    }
    return -1;
}

// A program at its outline: each Right moves the outline on to the next frame, whose
// edge was still until then.
Latencies outlineSteps(const char* program, const char* title, const char* keys,
                       const std::string& folder, std::mt19937& random) {
    Latencies result;
    pid_t pid = tests_platform_window::startProgram({program}, folder, {"QUIZ_SEED=5"});
    std::string window = tests_platform_window::findWindow(title);
    Watch watch;
    if (window.empty() || !openWatch(watch, window)) {
        tests_platform_window::waitProgram(pid, 0);
        return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    tests_platform_window::typeLines(keys);
    std::vector<Region> edges = frameEdges(watch);
    int current = marchingFrame(watch, edges);
    for (int i = 0; i < SAMPLES && current >= 0; ++i) {
        pauseAtRandom(random);
        int next = (current + 1) % static_cast<int>(edges.size());
        double ms = keyToChange(watch, edges[static_cast<size_t>(next)]);
        if (ms >= 0) {
            result.ms.push_back(ms);
            current = next;
        } else {
            current = marchingFrame(watch, edges);
        }
    }
    closeWatch(watch);
    tests_platform_window::waitProgram(pid, 0);
    return result;
}

void report(benchmark::State& state, const std::string& prefix, const Latencies& latencies) {
    state.counters[prefix + "median_ms"] = percentile(latencies.ms, 0.5);
    state.counters[prefix + "p95_ms"] = percentile(latencies.ms, 0.95);
    state.counters[prefix + "missed"] = latencies.missed();
}

void measureKeyToPixels(benchmark::State& state, const char* program, const char* title,
                        const char* keys) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}) ||
        !tests_platform_window::startDisplay()) {
        state.SkipWithError("Xvfb or xdotool missing");
        return;
    }
    std::string folder = tests_support::makeFolder(std::string("latency-") + title);
    tests_editor_tools::make(folder);
    std::mt19937 random(19);
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        Latencies bare = bareSdl(folder, random);
        Latencies steps = outlineSteps(program, title, keys, folder, random);
        state.SetIterationTime(msSince(start) / 1000);
        if (bare.ms.empty() || steps.ms.empty()) {
            state.SkipWithError("no key changed the window's pixels");
            break;
        }
        report(state, "bare_", bare);
        report(state, "", steps);
        state.counters["over_bare_median_ms"] =
            percentile(steps.ms, 0.5) - percentile(bare.ms, 0.5);
        state.counters["over_bare_p95_ms"] = percentile(steps.ms, 0.95) - percentile(bare.ms, 0.95);
    }
    tests_platform_window::stopDisplay();
}

void BM_KeyToPixelsRunnerOutline(benchmark::State& state) {
    measureKeyToPixels(state, QUIZRUN_PATH, "quizrun", tests_editor_tools::RUNNER_KEYS);
}
void BM_KeyToPixelsEditorOutline(benchmark::State& state) {
    measureKeyToPixels(state, QUIZSMTH_PATH, "quizsmth", tests_editor_tools::EDITOR_KEYS);
}

BENCHMARK(BM_KeyToPixelsRunnerOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_KeyToPixelsEditorOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
