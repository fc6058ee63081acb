// CPU use of a program in a window under Xvfb: waiting at a key prompt, and running a
// paced animation, each for 10 s after start-up. Reported as percent of one core.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

constexpr int MEASURE_SECONDS = 10;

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
    if (!xvfb::haveTools({"Xvfb", "xdotool"}) || !xvfb::startDisplay()) {
        state.SkipWithError("Xvfb or xdotool missing");
        return;
    }
    std::string folder = scenario::makeFolder(std::string("cpu-") + what);
    for (auto _ : state) {
        pid_t probe = xvfb::startProgram({WINDOW_PROBE, what}, folder);
        if (xvfb::findWindow("window_probe").empty()) {
            state.SkipWithError("the probe's window did not appear");
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up is not counted
        double before = cpuSeconds(probe);
        std::this_thread::sleep_for(std::chrono::seconds(MEASURE_SECONDS));
        double used = cpuSeconds(probe) - before;
        state.SetIterationTime(MEASURE_SECONDS);
        state.counters["cpu_percent"] = 100.0 * used / MEASURE_SECONDS;
        xvfb::runOn("xdotool key Escape");
        xvfb::waitProgram(probe, 10);
    }
    xvfb::stopDisplay();
}

void BM_WindowWaitingAtKeyPrompt(benchmark::State& state) {
    measureProbe(state, "text");
}
void BM_WindowAnimatingOutline(benchmark::State& state) {
    measureProbe(state, "animate");
}

BENCHMARK(BM_WindowWaitingAtKeyPrompt)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowAnimatingOutline)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
