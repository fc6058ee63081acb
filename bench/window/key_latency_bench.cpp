// Key to changed pixels in a window under Xvfb: a key goes in through XTest, as a
// keyboard's would, and the time runs until the pixels it changes are on the server's
// screen, read back from the window in a loop. The runner and the editor step their
// answer outline to the next frame at Right; each is measured beside a bare SDL2
// program that paints a square at a key (bare_sdl_window), in the same run, and the
// difference is the programs' own cost.
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/window/window_pixels.h"
#include "tests/editor/tools/outline_classroom.h"
#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

using bench_window::Region;
using bench_window::Watch;
using Clock = std::chrono::steady_clock;

constexpr int SAMPLES = 200;
constexpr auto GIVE_UP = std::chrono::milliseconds(500);
// Keys come at random moments, so they fall at every point of the programs' frame
// clock (60 Hz) and of the outline's steps (the 18.2 Hz tick).
constexpr int LEAST_PAUSE_MS = 20;
constexpr int MOST_PAUSE_MS = 120;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds from the key to the read that first found the region changed; -1 when
// it did not change.
double keyToChange(const Watch& watch, const Region& region) {
    std::vector<unsigned long> before = bench_window::pixels(watch, region);
    if (before.empty()) return -1;
    Clock::time_point sent = Clock::now();
    bench_window::sendKey(watch, XK_Right);
    while (Clock::now() - sent < GIVE_UP) {
        double askedMs = msSince(sent);
        if (bench_window::pixels(watch, region) != before) return askedMs;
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
    if (!window.empty() && bench_window::openWatch(watch, window)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // mapped and painted
        const Region square{560, 400, 160, 8};
        for (int i = 0; i < SAMPLES; ++i) {
            pauseAtRandom(random);
            double ms = keyToChange(watch, square);
            if (ms >= 0) result.ms.push_back(ms);
        }
        bench_window::sendKey(watch, XK_Escape);
        bench_window::closeWatch(watch);
    }
    tests_platform_window::waitProgram(pid, 5);
    return result;
}

// A program at its outline: each Right moves the outline on to the next frame, whose
// edge was still until then.
Latencies outlineSteps(const char* program, const char* title, const char* keys,
                       const std::string& folder, std::mt19937& random) {
    Latencies result;
    pid_t pid = tests_platform_window::startProgram({program}, folder, {"QUIZ_SEED=5"});
    std::string window = tests_platform_window::findWindow(title);
    Watch watch;
    if (!window.empty() && bench_window::openWatch(watch, window)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        tests_platform_window::typeLines(keys);
        int current = bench_window::marchingFrame(watch);
        for (int i = 0; i < SAMPLES && current >= 0; ++i) {
            pauseAtRandom(random);
            int next = (current + 1) % tests_editor_tools::FRAME_COUNT;
            double ms = keyToChange(
                watch, bench_window::frameTopEdge(watch, tests_editor_tools::FRAMES[next]));
            if (ms >= 0) result.ms.push_back(ms);
            current = ms >= 0 ? next : bench_window::marchingFrame(watch);
        }
        bench_window::closeWatch(watch);
    }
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

void BM_KeyToPixelsRunnerTask(benchmark::State& state) {
    measureKeyToPixels(state, QUIZRUN_PATH, "quizrun", tests_editor_tools::RUNNER_KEYS);
}
void BM_KeyToPixelsEditorSelection(benchmark::State& state) {
    measureKeyToPixels(state, QUIZSMTH_PATH, "quizsmth", tests_editor_tools::EDITOR_KEYS);
}

BENCHMARK(BM_KeyToPixelsRunnerTask)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_KeyToPixelsEditorSelection)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
