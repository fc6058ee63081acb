// The runner headless on its virtual clock, on the classroom of the outline tests (one
// 640 x 480 task of four frames, 900 seconds for the test and the task). A student who
// sits the task with its outline marching until the 900 seconds are up, beside the
// runner started and stopped at its number prompt; and one runner serving 2 000 new
// students one after the other, its resident size and free DOS memory after the last
// student's results beside those after the first, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/editor/tools/outline_classroom.h"
#include "tests/support/scenario.h"

namespace {

constexpr int TEST_SECONDS = 900;  // the classroom's TotalTime
constexpr int DAY_STUDENTS = 2000;

struct Timed {
    tests_support::Outcome outcome;
    double seconds = 0;
};

// Runs quizrun on the script in a new classroom; the time the program ran.
Timed runClassroom(const std::string& script, const std::string& folder,
                   std::vector<std::pair<std::string, std::string>> env = {}) {
    tests_editor_tools::make(folder);
    env.push_back({"QUIZ_SEED", "5"});
    auto start = std::chrono::steady_clock::now();
    Timed timed{tests_support::run({QUIZRUN_PATH, folder, script, {}, env}), 0};
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return timed;
}

// Times the script's runs; virtualSeconds, when the run lasts that long on its clock,
// gives the ratio of its clock to the real one.
void runEachTime(benchmark::State& state, const std::string& script, const std::string& shows,
                 int virtualSeconds) {
    int runs = 0;
    double seconds = 0;
    for (auto _ : state) {
        Timed run = runClassroom(script, tests_support::makeFolder("headless-run"));
        if (run.outcome.exitCode != 0 || run.outcome.output.find(shows) == std::string::npos) {
            state.SkipWithError("the run did not end as it should");
            break;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        ++runs;
    }
    if (runs > 0 && virtualSeconds > 0)
        state.counters["times_real_time"] = virtualSeconds * runs / seconds;
}

void BM_HeadlessRunnerStartAndStop(benchmark::State& state) {
    runEachTime(state, "key Esc\n", "Пожалуйста, введите Ваш личный номер", 0);
}

// Student 101 of the roster waits at the task until the time is up; the results come
// on the console.
void BM_HeadlessStudentOf900VirtualSeconds(benchmark::State& state) {
    runEachTime(state, "type 101\nkey Enter\nkey Enter\nwait 905\nkey Esc\n",
                "за " + std::to_string(TEST_SECONDS) + " ce", TEST_SECONDS);
}

// Every student new (a name typed and added to the roster), the first frame taken.
std::string dayScript() {
    std::string script;
    for (int s = 1; s <= DAY_STUDENTS; ++s)
        script += "type " + std::to_string(1000 + s) + "\nkey Enter\ntype Ученик " +
                  std::to_string(s) + " ╬\nkey Enter\nkey Enter\nkey Enter\nwait 1.5\nkey Space\n";
    return script + "key Esc\n";
}

struct Usage {
    int students = 0;
    unsigned long firstFreeBytes = 0;
    long firstRssKb = 0;
    unsigned long lastFreeBytes = 0;
    long lastRssKb = 0;
};

// The "student N free BYTES rss KILOBYTES" lines the runner logs at each student's results.
Usage usageOf(const std::string& log) {
    Usage usage;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        int student = 0;
        if (std::sscanf(line.c_str(), "student %d free %lu rss %ld", &student, &usage.lastFreeBytes,
                        &usage.lastRssKb) != 3)
            continue;
        if (++usage.students == 1) {
            usage.firstFreeBytes = usage.lastFreeBytes;
            usage.firstRssKb = usage.lastRssKb;
        }
    }
    return usage;
}

void BM_HeadlessMemoryOver2000Students(benchmark::State& state) {
    for (auto _ : state) {
        std::string folder = tests_support::makeFolder("headless-day");
        Timed run = runClassroom(dayScript(), folder, {{"QUIZ_LOG", folder + "/events.log"}});
        Usage usage = usageOf(tests_support::readFile(folder + "/events.log"));
        if (run.outcome.exitCode != 0 || usage.students != DAY_STUDENTS) {
            state.SkipWithError("the day did not serve every student");
            break;
        }
        state.SetIterationTime(run.seconds);
        state.counters["students"] = usage.students;
        state.counters["rss_kb_after_first"] = static_cast<double>(usage.firstRssKb);
        state.counters["rss_kb_after_last"] = static_cast<double>(usage.lastRssKb);
        state.counters["free_dos_bytes_after_first"] = static_cast<double>(usage.firstFreeBytes);
        state.counters["free_dos_bytes_after_last"] = static_cast<double>(usage.lastFreeBytes);
    }
}

BENCHMARK(BM_HeadlessRunnerStartAndStop)
    ->MinTime(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStudentOf900VirtualSeconds)
    ->MinTime(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessMemoryOver2000Students)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
