// One refresh of the live view for a classroom of 30 PCs in a test of 10 tasks, with
// a results file of a whole day (six lessons of 30 students) in the folder: the
// journals and the configuration read and checked, the results file read again (it
// changed, as after each student) or not (it stayed as it was), and the page made.
// Beside them, in the same run, the same files only read whole by plain host calls.
// The goal: a refresh after a new block well within the second between two looks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "library/journal_format.h"
#include "results/live_classroom.h"
#include "results/live_page.h"
#include "tests/results/block_generator.h"

namespace {

constexpr int PCS = 30;
constexpr int TASKS = 10;
constexpr int DAY_BLOCKS = 6 * PCS;
const results::BlockDate TODAY = {2026, 9, 1};
constexpr time_t NOW = 1788253200;  // 2026-09-01, in the lesson

std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

library::JournalRecord journalOf(int pc) {
    library::JournalRecord r;
    r.sequence = 7;
    r.library = {4096, 0x12345678, 40};
    r.manyTask = TASKS;
    r.totalTime = 900;
    r.taskTime = 60;
    r.student.personalNumber = int16_t(pc + 1);
    std::snprintf(r.student.studentName, sizeof r.student.studentName, "Student %d 9B", pc);
    r.date = {2026, 9, 1};
    r.answered = int16_t(pc % TASKS);
    r.usedSeconds = int16_t(20 * r.answered);
    r.taskSeconds = 15;
    for (int p = 0; p < TASKS; ++p)
        r.entries[p] = {int16_t(p * 3 + pc % 3), p < r.answered ? int16_t{20} : int16_t{0},
                        p < r.answered ? library::OUTCOME_CORRECT : uint8_t{0}};
    return r;
}

// The classroom folder (made once, removed at exit) and the files in it.
struct Classroom {
    std::string folder;
    std::vector<std::string> files;
};

const Classroom& classroom() {
    static const Classroom made = [] {
        Classroom c;
        char name[] = "/tmp/quiz-live-bench-XXXXXX";
        if (mkdtemp(name) == nullptr) std::abort();
        c.folder = name;
        std::atexit([] { std::filesystem::remove_all(classroom().folder); });
        c.files.push_back(writeFile(c.folder + "/QUIZCONF",
                                    "Libname lib.qzl\r\nOutput day.res\r\nShow-Yes 2\r\n"));
        for (int pc = 0; pc < PCS; ++pc) {
            uint8_t bytes[2 * library::JOURNAL_MAX_BYTES];
            library::JournalRecord record = journalOf(pc);
            const uint32_t size = library::encodeJournal(record, bytes);
            ++record.sequence;
            library::encodeJournal(record, bytes + size);
            c.files.push_back(writeFile(c.folder + "/quizrun-pc" + std::to_string(pc) + ".jnl",
                                        std::string(reinterpret_cast<char*>(bytes), 2 * size)));
        }
        std::vector<results::StudentBlock> day =
            tests_results::randomClass(2026, {DAY_BLOCKS, 40, TASKS, 4, 0.1});
        for (results::StudentBlock& block : day) block.date = TODAY;
        c.files.push_back(writeFile(c.folder + "/day.res", tests_results::resultsFile(day)));
        return c;
    }();
    return made;
}

void refresh(benchmark::State& state, bool resultsChanged) {
    const std::vector<std::string> folders = {classroom().folder};
    results::LiveWatch watch;
    for (auto _ : state) {
        if (resultsChanged) watch.results.clear();
        const results::LiveClassroom room =
            results::lookAt(watch, folders, NOW, TODAY, [](const std::string&, int) {});
        if (room.pcs.size() != size_t(PCS) || room.finished.size() != size_t(DAY_BLOCKS))
            state.SkipWithError("the classroom was misread");
        benchmark::DoNotOptimize(results::livePage(room, "09:41:05").data());
    }
}

void BM_LiveRefreshAfterANewBlock(benchmark::State& state) {
    refresh(state, true);
}

void BM_LiveRefreshWithTheResultsAsTheyWere(benchmark::State& state) {
    refresh(state, false);
}

void BM_ReadingTheSameFilesOnly(benchmark::State& state) {
    const Classroom& c = classroom();
    char chunk[1 << 16];
    for (auto _ : state) {
        size_t total = 0;
        for (const std::string& path : c.files) {
            const int file = open(path.c_str(), O_RDONLY);
            for (ssize_t got; (got = read(file, chunk, sizeof chunk)) > 0;) total += size_t(got);
            close(file);
        }
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(BM_LiveRefreshAfterANewBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveRefreshWithTheResultsAsTheyWere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingTheSameFilesOnly)->Unit(benchmark::kMillisecond);
