// One student's whole run of quizrun, headless, from the program's start to its exit:
// the student is found in the roster, answers one task and the operator ends the run at
// the farewell. Side by side in the same run: a library of 10 tasks and one of 8191
// tasks of 64 KiB (the start-up check of every task), and a roster of 10 lines and one
// of 5000 (the student on its last line, so the whole roster is read). Wall time of the
// process; its CPU time as a counter. Beside them the least a check of every task costs:
// one host read of a sector where each record of the large library ends and the next
// begins, by plain host calls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/library/library_files.h"

namespace {

constexpr uint32_t IMAGE_BYTES = 64000;  // a task of about 64 KiB
constexpr int FRAMES = 4;
constexpr int SMALL_LIBRARY = 10;
constexpr int LARGE_LIBRARY = 8191;

// The roster of lines lines, the student's number on the last.
std::string rosterOf(int lines) {
    std::string roster;
    char line[64];
    for (int n = 1; n <= lines; ++n) {
        std::snprintf(line, sizeof line, "%5d.\tStudent %d 9B\r\n", n, n);
        roster += line;
    }
    return roster + '\x1A';
}

void writeText(const std::string& name, const std::string& text) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size())
        std::abort();
    std::fclose(file);
}

// A folder of its own with the library (made once per size), a roster, QUIZCONF and
// the key script; its name.
std::string classroom(int tasks, int rosterLines) {
    const std::string folder = bench_library::benchFolder() + "/run-" + std::to_string(tasks) +
                               "-" + std::to_string(rosterLines);
    const std::string library = "lib" + std::to_string(tasks) + ".qzl";
    if (access(library.c_str(), F_OK) != 0)
        bench_library::makeLibrary(library.c_str(), tasks, IMAGE_BYTES, FRAMES);
    if (access(folder.c_str(), F_OK) != 0 && mkdir(folder.c_str(), 0755) != 0) std::abort();
    writeText(folder + "/class.nam", rosterOf(rosterLines));
    writeText(folder + "/QUIZCONF", "Libname ../" + library +
                                        "\r\nManyTask 1\r\nTaskTime 30\r\nPersons "
                                        "class.nam\r\nOutput out.res\r\n");
    writeText(folder + "/keys", "type " + std::to_string(rosterLines) +
                                    "\nkey Enter\nkey Enter\nwait 1.5\nkey Enter\nkey Esc\n");
    return folder;
}

// Runs quizrun in folder; false when it did not exit with 0. *cpuSeconds gets its CPU.
bool runStudent(const std::string& folder, double* cpuSeconds) {
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_RDWR);
        if (chdir(folder.c_str()) != 0 || devNull < 0) _exit(127);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        char* const argv[] = {const_cast<char*>(QUIZRUN_PATH), nullptr};
        char* const env[] = {const_cast<char*>("QUIZ_VIDEO=headless"),
                             const_cast<char*>("QUIZ_SCRIPT=keys"),
                             const_cast<char*>("QUIZ_SEED=7"), nullptr};
        execve(QUIZRUN_PATH, argv, env);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
    *cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measure(benchmark::State& state, const std::string& folder) {
    double cpu = 0;
    for (auto _ : state) {
        double used = 0;
        if (!runStudent(folder, &used)) {
            state.SkipWithError("quizrun did not end with 0");
            break;
        }
        cpu += used;
    }
    state.counters["cpu_ms"] = benchmark::Counter(1000 * cpu, benchmark::Counter::kAvgIterations);
}

void BM_StudentRunLibrary(benchmark::State& state) {
    measure(state, classroom(static_cast<int>(state.range(0)), 10));
}

void BM_HostReadAtEachTask(benchmark::State& state) {
    classroom(LARGE_LIBRARY, 10);
    const int fd = open(("lib" + std::to_string(LARGE_LIBRARY) + ".qzl").c_str(), O_RDONLY);
    struct stat file {};
    fstat(fd, &file);
    const off_t directoryBytes = 4 * (LARGE_LIBRARY + 1);
    const off_t taskBytes = (file.st_size - 4 - directoryBytes) / LARGE_LIBRARY;  // all alike
    const off_t tail = 10 * FRAMES + 2;  // the frames and the line count
    char sector[512];
    for (auto _ : state)
        for (int k = 1; k <= LARGE_LIBRARY; ++k)
            if (pread(fd, sector, sizeof sector, 4 + taskBytes * k - tail) < 0)
                state.SkipWithError("read failed");
    close(fd);
}

void BM_StudentRunRoster(benchmark::State& state) {
    measure(state, classroom(SMALL_LIBRARY, static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_StudentRunLibrary)
    ->ArgName("tasks")
    ->Arg(SMALL_LIBRARY)
    ->Arg(LARGE_LIBRARY)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostReadAtEachTask)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentRunRoster)
    ->ArgName("lines")
    ->Arg(10)
    ->Arg(5000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
