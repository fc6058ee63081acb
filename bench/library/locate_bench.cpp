// The runner's way to a task in a library of 8191 tasks: two directory entries read
// from the end of the file, the record read into one block and walked; and the
// editor's whole-directory check that precedes every command.
#include <benchmark/benchmark.h>

#include "bench/library/library_files.h"
#include "library/directory.h"
#include "library/raw_file.h"
#include "library/record_view.h"
#include "platform/dos/files.h"
#include "platform/memory/blocks.h"

namespace {

constexpr int TASKS = 8191;
const char* FULL = "full.qzl";

int openFullLibrary() {
    static const bool made = (bench_library::makeLibrary(FULL, TASKS, 2000), true);
    (void)made;
    return platform::dos::open(FULL, platform::dos::OPEN_READ);
}

void BM_LocateAndReadOneTaskOf8191(benchmark::State& state) {
    const int handle = openFullLibrary();
    library::TaskDirectory directory;
    if (library::readDirectory(handle, &directory) != 0) state.SkipWithError("not a library");
    int k = 0;
    for (auto _ : state) {
        k = (k + 4099) % TASKS;
        library::TaskLocation location;
        library::locateTask(handle, directory, k, &location);
        const platform::memory::BlockRef block =
            platform::memory::allocBlockPlusParagraph(location.size);
        uint8_t* record = platform::memory::blockAddress(block);
        library::readAt(handle, location.offset, record, location.size);
        library::RecordView view;
        benchmark::DoNotOptimize(library::viewRecord(record, location.size, &view));
        platform::memory::freeBlockWithoutProbe(block);
    }
    platform::dos::close(handle);
}

void BM_CheckDirectoryOf8191(benchmark::State& state) {
    const int handle = openFullLibrary();
    library::TaskDirectory directory;
    for (auto _ : state) benchmark::DoNotOptimize(library::readDirectory(handle, &directory));
    platform::dos::close(handle);
}

BENCHMARK(BM_LocateAndReadOneTaskOf8191);
BENCHMARK(BM_CheckDirectoryOf8191);

}  // namespace
