// quizlib check of a library of 8191 tasks beside reading the file: the check reads the
// file whole and walks and compares every record, which must take at most twice the
// read alone. The library is written once in a temporary folder, each task a
// picture of 6 KiB with three frames and three lines, every one different.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/host_files.h"
#include "library/image_block.h"
#include "quizlib/library_check.h"
#include "quizlib/library_image.h"
#include "quizlib/task_draft.h"

namespace {

const std::string& libraryPath() {
    static const std::string path = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "quizlib-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) std::abort();
        static const std::string removed = folder;
        std::atexit([] { std::filesystem::remove_all(removed); });
        std::vector<std::string> records;
        std::vector<uint8_t> colours(size_t{96} * 128);
        for (int k = 0; k < 8191; ++k) {
            quizlib::TaskDraft task;
            for (size_t i = 0; i < colours.size(); ++i)
                colours[i] = uint8_t((i * 7 + size_t(k)) % 16);
            task.pictures = {{400, 20, library::encodeImageBlock(96, 128, colours.data())}};
            task.frames = {{300, 20, 20, 180, 0}, {300, 20, 20, 210, 0}, {300, 20, 20, 240, 0}};
            task.lines = {{16, 20, 15, "Task " + std::to_string(k)},
                          {56, 184, 11, "one"},
                          {56, 214, 11, "two"}};
            const std::vector<uint8_t> record = quizlib::recordOf(task);
            records.emplace_back(record.begin(), record.end());
        }
        const std::vector<std::string_view> views(records.begin(), records.end());
        std::string reason;
        if (library::replaceWholeFile(folder + "/big.qzl", quizlib::libraryOf(views), &reason) ==
            library::Written::NOT_DONE)
            std::abort();
        return folder + "/big.qzl";
    }();
    return path;
}

// The baseline: the file read whole into memory of its own, as a program reads it.
void QuizlibReadFile(benchmark::State& state) {
    const std::string& path = libraryPath();
    std::string reason;
    int64_t size = 0;
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        library::readWholeFile(path, size_t{1} << 32, &bytes, &reason);
        benchmark::DoNotOptimize(bytes.data());
        size = int64_t(bytes.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}
BENCHMARK(QuizlibReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void QuizlibCheck8191Tasks(benchmark::State& state) {
    const std::string& path = libraryPath();
    std::string reason;
    size_t findings = 0;
    for (auto _ : state) {
        quizlib::LibraryImage image;
        if (quizlib::readLibrary(path, &image, &reason) != quizlib::Opened::OK) std::abort();
        findings = quizlib::checkLibrary(image).size();
        benchmark::DoNotOptimize(findings);
    }
    if (findings != 0) state.SkipWithError("the benchmark's library has findings");
}
BENCHMARK(QuizlibCheck8191Tasks)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
