// CPU use of programs in a window under Xvfb, as percent of one core over 20 s: the
// window's probe waiting at a key prompt and running a paced animation; the runner's
// and the editor's answer outlines on a 640 x 480 task, each beside the same window
// waiting at its first key earlier in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/editor/tools/outline_classroom.h"
#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

constexpr int MEASURE_SECONDS = 20;

// User and system time of a process and its threads, in seconds.
double cpuSeconds(pid_t pid) {
    FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (stat == nullptr) return 0;
    unsigned long user = 0;
    unsigned long system = 0;
    int scanned = std::fscanf(stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                              &user, &system);
    std::fclose(stat);
    return scanned == 2 ? static_cast<double>(user + system) / sysconf(_SC_CLK_TCK) : 0;
}

void measureProbe(benchmark::State& state, const char* what) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}) ||
        !tests_platform_window::startDisplay()) {
        state.SkipWithError("Xvfb or xdotool missing");
        return;
    }
    std::string folder = tests_support::makeFolder(std::string("cpu-") + what);
    for (auto _ : state) {
        pid_t probe = tests_platform_window::startProgram({WINDOW_PROBE, what}, folder);
        if (tests_platform_window::findWindow("window_probe").empty()) {
            state.SkipWithError("the probe's window did not appear");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up is not counted
        double before = cpuSeconds(probe);
        std::this_thread::sleep_for(std::chrono::seconds(MEASURE_SECONDS));
        double used = cpuSeconds(probe) - before;
        state.SetIterationTime(MEASURE_SECONDS);
        state.counters["cpu_percent"] = 100.0 * used / MEASURE_SECONDS;
        tests_platform_window::runOn("xdotool key Escape");
        tests_platform_window::waitProgram(probe, 10);
    }
    tests_platform_window::stopDisplay();
}

// CPU of the process over the next MEASURE_SECONDS, in percent of one core.
double cpuPercentFromNow(pid_t pid) {
    double before = cpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(MEASURE_SECONDS));
    return 100.0 * (cpuSeconds(pid) - before) / MEASURE_SECONDS;
}

void measureOutline(benchmark::State& state, const char* program, const char* title,
                    const char* keys) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}) ||
        !tests_platform_window::startDisplay()) {
        state.SkipWithError("Xvfb or xdotool missing");
        return;
    }
    std::string folder = tests_support::makeFolder(std::string("cpu-") + title);
    tests_editor_tools::make(folder);
    for (auto _ : state) {
        pid_t pid = tests_platform_window::startProgram({program}, folder, {"QUIZ_SEED=5"});
        if (tests_platform_window::findWindow(title).empty()) {
            state.SkipWithError("the program's window did not appear");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // start-up not counted
        state.counters["idle_cpu_percent"] = cpuPercentFromNow(pid);
        tests_platform_window::typeLines(keys);
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the task's title, then the task
        state.counters["outline_cpu_percent"] = cpuPercentFromNow(pid);
        state.SetIterationTime(2 * MEASURE_SECONDS);
        tests_platform_window::waitProgram(pid, 0);
    }
    tests_platform_window::stopDisplay();
}

void BM_WindowWaitingAtKeyPrompt(benchmark::State& state) {
    measureProbe(state, "text");
}
void BM_WindowAnimatingOutline(benchmark::State& state) {
    measureProbe(state, "animate");
}

void BM_RunnerAnswerOutline(benchmark::State& state) {
    measureOutline(state, QUIZRUN_PATH, "quizrun", tests_editor_tools::RUNNER_KEYS);
}
void BM_EditorFrameOutline(benchmark::State& state) {
    measureOutline(state, QUIZSMTH_PATH, "quizsmth", tests_editor_tools::EDITOR_KEYS);
}

BENCHMARK(BM_WindowWaitingAtKeyPrompt)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowAnimatingOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RunnerAnswerOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_EditorFrameOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
