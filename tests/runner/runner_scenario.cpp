/*
 * Prepares what the runner's scenarios run on and decodes what the runs leave behind. Each task
 * spec is turned into a library task with its text in separately allocated blocks, appended to the
 * library file, and its blocks are freed again. Runs go through one wrapper that supplies a
 * default seed, and the same draw can be repeated in the test's own process to learn the order of
 * the tasks beforehand. The in-process helpers that build a library or draw tasks start by
 * resetting the DOS memory.
 */
#include "tests/runner/runner_scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "library/library_file.h"
#include "library/library_lock.h"
#include "library/task.h"
#include "platform/charset/cp866.h"
#include "platform/dos/arena.h"
#include "platform/memory/blocks.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/task_library.h"

namespace tests_runner {

namespace {

// The text blocks allocated here belong to the caller, who hands the filled task to freeTask once
// it has been written.
void fillTask(const TaskSpec& spec, library::Task& task) {
    task.frameCount = static_cast<int16_t>(spec.frames.size());
    for (size_t i = 0; i < spec.frames.size(); ++i) {
        const FrameSpec& f = spec.frames[i];
        task.frames[i] = {static_cast<int16_t>(f.width), static_cast<int16_t>(f.height),
                          static_cast<int16_t>(f.x), static_cast<int16_t>(f.y), 0};
    }
    task.correctFrame = static_cast<int16_t>(spec.correct);
    task.textCount = static_cast<int16_t>(spec.lines.size());
    for (size_t i = 0; i < spec.lines.size(); ++i) {
        const LineSpec& l = spec.lines[i];
        // Converted before it is measured, because the block must fit the CP866 bytes: "Ж" is two
        // bytes in UTF-8 but one here, so its block is 2 bytes with the terminator.
        std::string text = platform::charset::fromUtf8(l.text);
        library::TextLine& line = task.lines[i];
        line = {static_cast<uint16_t>(l.x), static_cast<int16_t>(l.y),
                static_cast<uint16_t>(l.colour), platform::memory::allocBlock(text.size() + 1)};
        std::memcpy(platform::memory::blockAddress(line.text), text.c_str(), text.size() + 1);
    }
}

void freeTask(library::Task& task) {
    for (int i = 0; i < task.textCount; ++i) platform::memory::freeBlock(task.lines[i].text);
}

}  // namespace

std::string testFolder() {
    return tests_support::makeFolder(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The assertion inside returns from this function only: after a failed append the calling test
// goes on, already marked as failed.
void makeLibrary(const std::string& path, const std::vector<TaskSpec>& tasks) {
    platform::dos::resetMemory(0xFFFF0);
    for (const TaskSpec& spec : tasks) {
        library::Task task;
        task.mode = static_cast<int16_t>(spec.mode);
        fillTask(spec, task);
        ASSERT_EQ(library::appendTask(path.c_str(), task), 0) << path;
        freeTask(task);
    }
    std::remove((path + library::LOCK_FILE_SUFFIX).c_str());  // a fixture of the library alone
}

std::vector<TaskSpec> plainTasks(int n) {
    std::vector<TaskSpec> tasks(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) tasks[static_cast<size_t>(i)].correct = i % 2;
    return tasks;
}

std::string crlfText(const std::vector<std::string>& utf8Lines) {
    std::string text;
    for (const std::string& line : utf8Lines) text += platform::charset::fromUtf8(line) + "\r\n";
    return text;
}

tests_support::Outcome runQuizrun(const std::string& folder, const std::string& script,
                                  std::vector<std::string> args,
                                  std::vector<std::pair<std::string, std::string>> env) {
    // Goes in front so that a QUIZ_SEED passed by the caller comes later and wins.
    env.insert(env.begin(), {"QUIZ_SEED", "7"});
    return tests_support::run({QUIZRUN_PATH, folder, script, std::move(args), std::move(env)});
}

std::vector<Usage> usageByStudent(const std::string& log) {
    std::vector<Usage> usage;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        int student = 0;
        Usage u;
        if (std::sscanf(line.c_str(), "student %d free %lu rss %ld", &student, &u.freeBytes,
                        &u.rssKilobytes) == 3)
            usage.push_back(u);
    }
    return usage;
}

// Takes the runner's own steps in order: allocate the table, seed, draw for student 0, then read
// the entries back by position. With seed 7, three usable tasks and three to draw, the result is
// 0, 2, 1.
std::vector<int> firstStudentTasks(uint32_t seed, int usable, int manyTask,
                                   runner::Choice* choice) {
    platform::dos::resetMemory(0xFFFF0);
    runner::TaskLibrary library;
    library.usableCount = static_cast<int16_t>(usable);
    for (int i = 0; i < usable; ++i) library.usable[i] = static_cast<int16_t>(i);
    EXPECT_TRUE(runner::allocChoiceTable(*choice, static_cast<int16_t>(manyTask)));
    runner::seedRandom(*choice, seed);
    runner::chooseTasks(*choice, library, 0);
    std::vector<int> tasks;
    for (int p = 0; p < manyTask; ++p) tasks.push_back(runner::choiceEntry(*choice, p).taskIndex);
    return tasks;
}

// Cuts the bytes at each 0x1A and converts only the pieces between, so a marker never passes
// through the conversion. "ab", marker, "cd" is converted as two pieces; without a marker the loop
// does nothing and the return converts everything.
std::string toText(const std::string& bytes) {
    std::string text;
    size_t start = 0;
    for (size_t end = bytes.find('\x1A'); end != std::string::npos;
         start = end + 1, end = bytes.find('\x1A', start))
        text += platform::charset::toUtf8(bytes.data() + start, end - start) + "\x1A";
    return text + platform::charset::toUtf8(bytes.data() + start, bytes.size() - start);
}

std::string readCp866(const std::string& path) {
    return toText(tests_support::readFile(path));
}

}  // namespace tests_runner
