// The answer outline on the screen in every frame the window shows while it marches:
// the window read back from the X server at random moments, and the share of reads
// that find the marching frame's edges drawn, for the editor's outline round a selected
// frame beside the runner's answer outline, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "bench/window/window_pixels.h"
#include "tests/editor/tools/outline_classroom.h"
#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

constexpr int SAMPLES = 400;
constexpr int MOST_PAUSE_MS = 60;
// A read that finds less of the edges lit saw the outline erased: a dashed outline
// lights about half of them.
constexpr double DRAWN_SHARE = 0.25;

struct Shown {
    int reads = 0;
    int drawn = 0;
    double leastLit = 1;
};

Shown readOutline(const char* program, const char* title, const char* keys,
                  const std::string& folder, std::mt19937& random) {
    Shown shown;
    pid_t pid = tests_platform_window::startProgram({program}, folder, {"QUIZ_SEED=5"});
    std::string window = tests_platform_window::findWindow(title);
    bench_window::Watch watch;
    if (!window.empty() && bench_window::openWatch(watch, window)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        tests_platform_window::typeLines(keys);
        int frame = bench_window::marchingFrame(watch);
        std::uniform_int_distribution<int> pauseMs(0, MOST_PAUSE_MS);
        for (int i = 0; i < SAMPLES && frame >= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
            double share = bench_window::litEdgeShare(watch, tests_editor_tools::FRAMES[frame]);
            if (share < 0) continue;
            ++shown.reads;
            shown.drawn += share >= DRAWN_SHARE;
            shown.leastLit = std::min(shown.leastLit, share);
        }
        bench_window::closeWatch(watch);
    }
    tests_platform_window::waitProgram(pid, 0);
    return shown;
}

void report(benchmark::State& state, const std::string& prefix, const Shown& shown) {
    state.counters[prefix + "shown_percent"] = 100.0 * shown.drawn / shown.reads;
    state.counters[prefix + "least_lit_percent"] = 100 * shown.leastLit;
    state.counters[prefix + "reads"] = shown.reads;
}

void BM_MarchingFrameOnTheScreen(benchmark::State& state) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}) ||
        !tests_platform_window::startDisplay()) {
        state.SkipWithError("Xvfb or xdotool missing");
        return;
    }
    std::string folder = tests_support::makeFolder("outline-shown");
    tests_editor_tools::make(folder);
    std::mt19937 random(19);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Shown runner =
            readOutline(QUIZRUN_PATH, "quizrun", tests_editor_tools::RUNNER_KEYS, folder, random);
        Shown editor =
            readOutline(QUIZSMTH_PATH, "quizsmth", tests_editor_tools::EDITOR_KEYS, folder, random);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (runner.reads == 0 || editor.reads == 0) {
            state.SkipWithError("no outline was found marching in a window");
            break;
        }
        report(state, "runner_", runner);
        report(state, "editor_", editor);
    }
    tests_platform_window::stopDisplay();
}

BENCHMARK(BM_MarchingFrameOnTheScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
