// Changing a library of 50 MB: Delete of task 0, Save (append) and Replace of the
// middle task each write the whole changed library into a new file, commit it to the
// disk and rename it over the old one. The `cp` program copying the same file, in the
// same run and the same folder, is what they are measured against.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/library/library_files.h"
#include "library/library_file.h"
#include "library/task.h"

namespace {

constexpr int TASKS = 840;  // records of about 60 KB: 50 MB in all
constexpr uint32_t IMAGE_BYTES = 60000;

const char* PRISTINE = "pristine.qzl";
const char* WORKING = "working.qzl";

uint64_t pristineLength() {
    static const uint64_t length = bench_library::makeLibrary(PRISTINE, TASKS, IMAGE_BYTES);
    return length;
}

// Runs change on a fresh copy of the pristine library in each iteration, the copy on
// the disk before the clock runs.
void measureChange(benchmark::State& state, int (*change)()) {
    const uint64_t length = pristineLength();
    for (auto _ : state) {
        state.PauseTiming();
        bench_library::copyFile(PRISTINE, WORKING);
        bench_library::syncFile(WORKING);
        state.ResumeTiming();
        if (change() != library::LIBRARY_CHANGED) state.SkipWithError("change refused");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

void BM_DeleteTask0Of50MB(benchmark::State& state) {
    measureChange(state, [] { return library::removeTask(WORKING, 0); });
}

void BM_SaveInto50MB(benchmark::State& state) {
    measureChange(state, [] { return library::appendTask(WORKING, library::Task{}); });
}

void BM_ReplaceMiddleTaskOf50MB(benchmark::State& state) {
    measureChange(state, [] { return library::replaceTask(WORKING, TASKS / 2, library::Task{}); });
}

// The shell command copying the pristine library over an older copy of it, as the
// changes replace the library, with the disk idle before each run.
void measureCommand(benchmark::State& state, const std::string& command) {
    const uint64_t length = pristineLength();
    for (auto _ : state) {
        state.PauseTiming();
        bench_library::copyFile(PRISTINE, "copied.qzl");
        bench_library::syncFile("copied.qzl");
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("command failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

void BM_CpOfTheSameFile(benchmark::State& state) {
    measureCommand(state, std::string("cp ") + PRISTINE + " copied.qzl");
}

// The same copy on the disk, as the library's changes are.
void BM_CpAndSyncOfTheSameFile(benchmark::State& state) {
    measureCommand(state, std::string("cp ") + PRISTINE + " copied.qzl && sync copied.qzl");
}

BENCHMARK(BM_CpOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpAndSyncOfTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeleteTask0Of50MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveInto50MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceMiddleTaskOf50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
