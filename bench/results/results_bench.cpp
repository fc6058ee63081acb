// A school year of results, 100 000 blocks made by the tests' block generator (about
// 60 MB of CP866), read by quizres's reader and made into its workbook; beside them, in
// the same run, iconv converting the same bytes from CP866 to UTF-8. The goals: the
// reading within three times iconv's time, the workbook (reading, figures and the
// XLSX) within five times. And the year's report and a class's report opened by
// headless Chromium, which must take at most 3 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "results/html_report.h"
#include "results/results_file.h"
#include "results/test_sections.h"
#include "results/xlsx_workbook.h"
#include "tests/results/block_generator.h"

extern char** environ;

namespace {

constexpr int STUDENTS = 100000;

// A folder of its own for the run's files, removed at the end. Its name lives in
// static storage of its own, so that it outlives the other statics at exit.
char benchFolderName[64] = "";

void removeBenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(benchFolderName, ignored);
}

std::string benchFolder() {
    if (benchFolderName[0] == '\0') {
        const std::string pattern =
            (std::filesystem::temp_directory_path() / "quiz-bench-XXXXXX").string();
        if (pattern.size() >= sizeof benchFolderName) std::abort();
        pattern.copy(benchFolderName, pattern.size());
        if (::mkdtemp(benchFolderName) == nullptr) std::abort();
        std::atexit(removeBenchFolder);
    }
    return benchFolderName;
}

struct YearFile {
    std::string path;
    int64_t bytes = 0;
};

const YearFile& yearFile() {
    static const YearFile file = [] {
        YearFile made;
        made.path = benchFolder() + "/school-year.res";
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

// What quizres --xlsx does: read, choose, work out each test and write the workbook.
void BM_WorkbookOfASchoolYear(benchmark::State& state) {
    const YearFile& file = yearFile();
    const std::string path = file.path + ".xlsx";
    for (auto _ : state) {
        results::ResultsSet set;
        results::readResultsFile(file.path, &set, [](const results::ScanEvent&) {});
        const std::vector<results::StudentBlock> students =
            results::selectedOf(std::move(set.students), {});
        std::vector<results::TestFigures> tests;
        for (const results::TestSection& section : results::sectionsOf(students))
            tests.push_back(results::figuresOf(section));
        if (results::writeWorkbook(path, students, tests, {}) != 0)
            state.SkipWithError("the workbook was not written");
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

// A report page of the students, written once.
std::string reportOf(const std::vector<results::StudentBlock>& blocks, const std::string& name) {
    const std::string path = benchFolder() + "/" + name;
    results::ResultsSet set;
    for (results::StudentBlock block : blocks) results::addBlock(set, std::move(block));
    std::vector<results::TestFigures> tests;
    for (const results::TestSection& section : results::sectionsOf(set.students))
        tests.push_back(results::figuresOf(section));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << results::htmlReport({set, set.students, tests, {}});
    return path;
}

// Headless Chromium drawing the page into a screenshot, from its start to its end.
void openInChromium(benchmark::State& state, const std::string& page) {
    const std::string folder = page + ".profile";
    std::string args[] = {"chromium",
                          "--headless",
                          "--disable-gpu",
                          "--no-sandbox",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--user-data-dir=" + folder,
                          "--window-size=1000,1600",
                          "--screenshot=" + page + ".png",
                          "file://" + page};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "chromium", &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("chromium failed");
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["page_MB"] = double(std::filesystem::file_size(page)) / 1e6;
}

void BM_ChromiumOpensTheYearsReport(benchmark::State& state) {
    static const std::string page =
        reportOf(tests_results::randomClass(2026, {STUDENTS, 40, 10, 4, 0.1}), "year.html");
    openInChromium(state, page);
}

void BM_ChromiumOpensAClassesReport(benchmark::State& state) {
    static const std::string page =
        reportOf(tests_results::randomClass(2026, {30, 40, 10, 4, 0.1}), "class.html");
    openInChromium(state, page);
}

BENCHMARK(BM_ReadASchoolYearOfResults)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkbookOfASchoolYear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IconvOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChromiumOpensTheYearsReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChromiumOpensAClassesReport)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
