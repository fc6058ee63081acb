// quizlib's changes survive faults: a failure injected (strace) at every call of each
// file syscall of an import, and a kill at random moments of an import into a large
// library, each leave the library the old one or the new one, whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "library/image_block.h"
#include "quizlib/library_image.h"
#include "quizlib/task_draft.h"
#include "tests/quizlib/quizlib_scenario.h"
#include "tests/reliability/kill_timing.h"

namespace {

constexpr const char* QUESTIONS = "Первый? {=да ~нет}\n\nВторой? {~да =нет}\n";

// A library of count tasks, each with a picture of about pictureBytes.
std::string libraryOf(int count, int pictureRows) {
    std::vector<std::string> records;
    std::vector<uint8_t> colours(size_t{320} * size_t(pictureRows), 9);
    for (int k = 0; k < count; ++k) {
        quizlib::TaskDraft task;
        task.frames = {{200, 20, 20, 300, 0}};
        task.lines = {{16, 20, 15, "Task " + std::to_string(k)}};
        task.pictures = {{0, 40, library::encodeImageBlock(320, pictureRows, colours.data())}};
        const std::vector<uint8_t> record = quizlib::recordOf(task);
        records.emplace_back(record.begin(), record.end());
    }
    const std::vector<std::string_view> views(records.begin(), records.end());
    return quizlib::libraryOf(views);
}

// The new library: the old one with the two questions' tasks, from a run without faults.
std::string importedOnce(const std::string& folder, const std::string& old) {
    tests_support::writeFile(folder + "/lib.qzl", old);
    EXPECT_EQ(tests_quizlib::quizlib(folder, {"import", "q.gift", "lib.qzl"}).exitCode, 0);
    return tests_support::readFile(folder + "/lib.qzl");
}

TEST(QuizlibFaults, AFailedFileCallLeavesTheOldOrTheNewLibrary) {
    const std::string folder = tests_support::makeFolder("failures");
    tests_support::writeFile(folder + "/q.gift", QUESTIONS);
    const std::string old = libraryOf(3, 20);
    const std::string changed = importedOnce(folder, old);
    ASSERT_NE(changed, old);
    int injected = 0;
    for (const char* call : {"openat", "read", "write", "fsync", "close", "rename", "fcntl"}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(call) + " #" + std::to_string(n));
            tests_support::writeFile(folder + "/lib.qzl", old);
            const std::string inject =
                "inject=" + std::string(call) + ":error=EIO:when=" + std::to_string(n);
            const tests_support::Outcome run = tests_support::runCommand(
                folder,
                {"strace", "-f", "-qq", "-o", "trace.txt", "-e", "trace=" + std::string(call), "-e",
                 inject, QUIZLIB_PATH, "import", "q.gift", "lib.qzl"},
                {{"LC_ALL", "C.UTF-8"}});
            const std::string library = tests_support::readFile(folder + "/lib.qzl");
            EXPECT_TRUE(library == old || library == changed) << run.errors;
            EXPECT_EQ(run.exitCode == 0, library == changed) << run.errors;
            if (tests_support::readFile(folder + "/trace.txt").find("(INJECTED)") ==
                std::string::npos)
                break;  // the run made fewer calls than n
            ++injected;
        }
    }
    EXPECT_GT(injected, 20);
}

// The import started in folder; the mark that opens its run written to log at once.
pid_t startImport(const std::string& folder, const std::string& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen("/dev/null", "w", stdout) ||
            !freopen("/dev/null", "w", stderr))
            _exit(127);
        execl(QUIZLIB_PATH, "quizlib", "import", "q.gift", "lib.qzl", static_cast<char*>(nullptr));
        _exit(127);
    }
    tests_support::writeFile(log, "started\n");
    return pid;
}

TEST(QuizlibFaults, AKillAtAnyMomentLeavesTheOldOrTheNewLibrary) {
    const std::string folder = tests_support::makeFolder("kills");
    tests_support::writeFile(folder + "/q.gift", QUESTIONS);
    const std::string old = libraryOf(2000, 40);  // 13 MB
    const std::string changed = importedOnce(folder, old);
    const std::string log = folder + "/started.log";
    const tests_reliability::MarkedRun import{
        [&] { return startImport(folder, log); },
        [&] {
            tests_support::writeFile(folder + "/lib.qzl", old);
            // A kill before the rename leaves the new copy beside the library.
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename().string().rfind("lib.qzl.", 0) == 0 &&
                    entry.path().filename() != "lib.qzl.lock")
                    std::filesystem::remove(entry.path());
        },
        log, "started"};
    int sawOld = 0;
    const int wanted = 30;
    const tests_reliability::RandomKills kills = tests_reliability::killAtRandomMoments(
        import, 20270105, wanted, [&](long delayUs, tests_reliability::Landing) {
            const std::string library = tests_support::readFile(folder + "/lib.qzl");
            EXPECT_TRUE(library == old || library == changed)
                << "killed after " << delayUs << " us";
            sawOld += library == old;
        });
    ASSERT_GE(kills.partUs, 0) << "an import did not end";
    EXPECT_EQ(kills.inside, wanted) << "the kills should fall inside the import";
    EXPECT_GT(sawOld, 0);
}

}  // namespace
