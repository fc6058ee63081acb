// The answer journal after an answer, on the local disk of the temporary folder: the
// runner's saveJournal (a record written in place and committed) for tests of 3 and of
// 100 tasks. Beside it, in the same run and folder, the same bytes written by plain
// host calls: committed in place of a file (one commit, as the journal writes them),
// and as a new file renamed over the old one with the folder committed (what a journal
// written whole each time would cost).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "bench/library/library_files.h"
#include "library/directory.h"
#include "library/library_file.h"
#include "library/task.h"
#include "platform/dos/arena.h"
#include "platform/dos/files.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/journal.h"
#include "runner/roster.h"
#include "runner/task_library.h"

namespace {

constexpr const char* LIBRARY = "journal.qzl";
constexpr int LIBRARY_TASKS = 120;

runner::Runner run;  // the runner's record, kept from one benchmark to the next

// The runner as it stands after answer `answered` of a test of manyTask tasks.
void setUpTest(int manyTask, int answered) {
    static bool libraryMade = false;
    bench_library::benchFolder();
    if (!libraryMade) {
        platform::dos::resetMemory(0xFFFF0);
        for (int i = 0; i < LIBRARY_TASKS; ++i)
            if (library::appendTask(LIBRARY, library::Task{}) != library::LIBRARY_CHANGED)
                std::abort();
        run.library.file = platform::dos::open(LIBRARY, platform::dos::OPEN_READ);
        if (library::readDirectory(run.library.file, &run.library.directory) != 0) std::abort();
        libraryMade = true;
    }
    run.config.manyTask = static_cast<int16_t>(manyTask);
    run.config.totalTime = 32400;
    run.config.taskTime = 60;
    if (!runner::allocChoiceTable(run.choice, run.config.manyTask)) std::abort();
    run.student.personalNumber = 12;
    std::strcpy(run.student.studentName, "Ivanov I. 9B");
    run.test.date = {2026, 9, 1, 2};
    run.test.usedSeconds = static_cast<int16_t>(5 * answered);
    for (int p = 0; p < manyTask; ++p)
        runner::choiceEntry(run.choice, p) = {static_cast<int16_t>(p),
                                              p < answered ? int16_t{5} : int16_t{0},
                                              p < answered ? runner::OUTCOME_CORRECT : uint8_t{0}};
    runner::startJournal(run);
}

void BM_JournalAfterAnAnswer(benchmark::State& state) {
    const int manyTask = static_cast<int>(state.range(0));
    setUpTest(manyTask, manyTask - 1);
    for (auto _ : state) runner::saveJournal(run, manyTask - 1);
    runner::dropJournal(run);
    runner::releaseJournal(run);
}

uint32_t journalSize(int manyTask) {
    return library::journalBytes(manyTask);
}

// Host calls alone, as the journal writes: the journal's bytes committed over an
// existing file.
void BM_SameBytesCommittedInPlace(benchmark::State& state) {
    bench_library::benchFolder();
    const uint32_t size = journalSize(static_cast<int>(state.range(0)));
    char bytes[library::JOURNAL_MAX_BYTES] = {};
    const int fd = ::open("in_place.jnl", O_RDWR | O_CREAT, 0644);
    for (auto _ : state) {
        if (pwrite(fd, bytes, size, 0) != static_cast<ssize_t>(size) || fsync(fd) != 0)
            state.SkipWithError("write failed");
    }
    ::close(fd);
    unlink("in_place.jnl");
}

// Host calls alone: a new file committed, renamed over the old one, the folder
// committed.
void BM_SameBytesRenamedOver(benchmark::State& state) {
    bench_library::benchFolder();
    const uint32_t size = journalSize(static_cast<int>(state.range(0)));
    char bytes[library::JOURNAL_MAX_BYTES] = {};
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
    for (auto _ : state) {
        const int fd = ::open("renamed.new", O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || write(fd, bytes, size) != static_cast<ssize_t>(size) || fsync(fd) != 0 ||
            ::close(fd) != 0 || rename("renamed.new", "renamed.jnl") != 0 || fsync(folder) != 0)
            state.SkipWithError("write failed");
    }
    ::close(folder);
    unlink("renamed.jnl");
}

BENCHMARK(BM_SameBytesCommittedInPlace)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameBytesRenamedOver)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalAfterAnAnswer)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
