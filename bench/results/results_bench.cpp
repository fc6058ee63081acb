// A school year of results, 100 000 blocks made by the tests' block generator (about
// 60 MB of CP866), read by quizres's reader; beside it, in the same run, iconv
// converting the same bytes from CP866 to UTF-8. The goal is within three times
// iconv's time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "results/results_file.h"
#include "tests/results/block_generator.h"

extern char** environ;

namespace {

constexpr int STUDENTS = 100000;

struct YearFile {
    std::string path;
    int64_t bytes = 0;
};

const YearFile& yearFile() {
    static const YearFile file = [] {
        YearFile made;
        made.path =
            (std::filesystem::temp_directory_path() / "quiz-bench-school-year.res").string();
        const std::string bytes = tests_results::resultsFile(
            tests_results::randomClass(2026, {STUDENTS, 40, 10, 4, 0.1}));
        std::ofstream(made.path, std::ios::binary | std::ios::trunc) << bytes;
        made.bytes = static_cast<int64_t>(bytes.size());
        return made;
    }();
    return file;
}

void BM_ReadASchoolYearOfResults(benchmark::State& state) {
    const YearFile& file = yearFile();
    for (auto _ : state) {
        results::ResultsSet set;
        if (!results::readResultsFile(file.path, &set, [](const results::ScanEvent&) {}))
            state.SkipWithError("the results file cannot be read");
        if (set.students.size() + set.duplicates != size_t(STUDENTS))
            state.SkipWithError("blocks were lost");
        benchmark::DoNotOptimize(set.students.data());
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

// iconv -f cp866 -t utf-8 FILE, its output thrown away.
void BM_IconvOfTheSameBytes(benchmark::State& state) {
    const YearFile& file = yearFile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string args[] = {"iconv", "-f", "cp866", "-t", "utf-8", file.path};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "iconv", &actions, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("iconv failed");
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

BENCHMARK(BM_ReadASchoolYearOfResults)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IconvOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
