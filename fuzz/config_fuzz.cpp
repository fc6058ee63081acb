// The runner's start-up reading of its configuration file, with a sound library at
// hand: any file either stops start-up after its message or leaves every parameter
// within its bounds and every text field terminated.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_machine.h"
#include "library/library_file.h"
#include "platform/dos/files.h"
#include "runner/config.h"
#include "runner/startup.h"
#include "runner/task_library.h"

namespace {

bool terminated(const char* field) {
    return std::memchr(field, '\0', runner::CONFIG_TEXT_MAX + 1) != nullptr;
}

void checkConfig(const runner::Runner& run) {
    const runner::RunnerConfig& c = run.config;
    assert(terminated(c.libName) && terminated(c.persons) && terminated(c.output) &&
           "a configuration text overran its field");
    assert(c.manyTask >= 1 && c.manyTask <= run.library.usableCount &&
           "ManyTask beyond the library");
    for (int16_t threshold : c.markThreshold)
        assert(threshold >= 0 && threshold <= c.manyTask && "a mark threshold beyond ManyTask");
    assert(c.totalTime >= 1 && c.totalTime <= runner::TIME_MAX && "TotalTime out of range");
    assert(c.taskTime >= 1 && c.taskTime <= c.totalTime && "TaskTime beyond TotalTime");
    assert(c.showTime >= 1 && c.showTime <= runner::TIME_MAX && "ShowTime out of range");
    assert((c.showYes == 0 || c.showYes == 1) && "Show-Yes is neither on nor off");
}

// Three tasks of one frame each, which every start-up can show.
void writeLibrary() {
    library::Task task;
    task.frameCount = 1;
    task.frames[0] = {100, 40, 100, 100, 0};
    for (int i = 0; i < 3; ++i) {
        const int appended = library::appendTask("lib.qzl", task);
        assert(appended == 0 && "the harness's library cannot be written");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startOnce();
    writeLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetForInput();
    fuzz::writeInput("QUIZCONF", data, size);
    static runner::Runner run;  // a record too large for the stack of every input
    run = {};
    char program[] = "/nowhere/quizrun";
    char* argv[] = {program, nullptr};
    if (runner::openConfigAndLibrary(run, 1, argv) == 0) checkConfig(run);
    return 0;
}
