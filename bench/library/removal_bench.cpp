// Removing task 0 from a library of 50 MB moves every later byte down through one
// buffer; the plain copy of the same bytes from one file into another through a
// buffer of the same size is what the removal is measured against.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/library/library_files.h"
#include "library/byte_mover.h"
#include "library/library_file.h"
#include "platform/dos/files.h"

namespace {

constexpr int TASKS = 840;  // records of about 60 KB: 50 MB in all
constexpr uint32_t IMAGE_BYTES = 60000;

const char* PRISTINE = "pristine.qzl";
const char* WORKING = "working.qzl";

uint64_t pristineLength() {
    static const uint64_t length = libbench::makeLibrary(PRISTINE, TASKS, IMAGE_BYTES);
    return length;
}

void BM_RemoveFirstTaskOf50MB(benchmark::State& state) {
    const uint64_t length = pristineLength();
    for (auto _ : state) {
        state.PauseTiming();
        libbench::copyFile(PRISTINE, WORKING);
        state.ResumeTiming();
        if (library::removeTask(WORKING, 0) != 0) state.SkipWithError("removal refused");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

void BM_PlainCopyOfTheSameBytes(benchmark::State& state) {
    const uint64_t length = pristineLength();
    std::vector<uint8_t> buffer(library::MAX_MOVE_BYTES);
    for (auto _ : state) {
        state.PauseTiming();
        libbench::copyFile(PRISTINE, WORKING);
        state.ResumeTiming();
        const int from = dos::open(PRISTINE, dos::OPEN_READ);
        const int to = dos::open(WORKING, dos::OPEN_READ_WRITE);
        int32_t got = 0;
        while ((got = dos::read(from, buffer.data(), library::MAX_MOVE_BYTES)) > 0)
            dos::write(to, buffer.data(), static_cast<uint32_t>(got));
        dos::close(from);
        dos::close(to);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

BENCHMARK(BM_RemoveFirstTaskOf50MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
