// The running machine: its front end, close handling, event log and the end of a run.
#include "platform/machine/machine.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/frontend.h"
#include "platform/machine/timebase.h"

namespace machine {

namespace {

// The silent front end sleeps at most 100 ms at a time, so a caller looks again soon.
void sleepUntilHost(int64_t deadlineMs) {
    int64_t waitMs = deadlineMs - timebase::hostNowMs();
    if (waitMs > 0) usleep(static_cast<useconds_t>(waitMs > 100 ? 100000 : waitMs * 1000));
}

void sleepAMoment() {
    sleepUntilHost(timebase::hostNowMs() + 1);
}

void nothing() {}

struct Machine {
    Video video = Video::WINDOW;
    Frontend frontend = {nothing, sleepAMoment, sleepUntilHost, nothing, nothing, nothing, nothing};
    void (*closeHandler)() = nullptr;
    void (*endOfRun)() = nullptr;
    FILE* log = nullptr;
    bool seedSet = false;
    uint32_t seed = 0;
};

Machine state;

}  // namespace

const Frontend& activeFrontend() {
    return state.frontend;
}

void setFrontend(const Frontend& frontend) {
    state.frontend = frontend;
}

Video video() {
    return state.video;
}

void setVideo(Video video) {
    state.video = video;
}

void setCloseHandler(void (*handler)()) {
    state.closeHandler = handler;
}

void requestClose() {
    if (state.closeHandler != nullptr) {
        state.closeHandler();
        return;
    }
    exit(0);
}

bool openEventLog(const char* path) {
    state.log = std::fopen(path, "w");
    return state.log != nullptr;
}

void logEvent(const char* format, ...) {
    if (state.log == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(state.log, format, args);
    va_end(args);
    std::fputc('\n', state.log);
    std::fflush(state.log);
}

void setRandomSeed(uint32_t seed) {
    state.seedSet = true;
    state.seed = seed;
}

// Without QUIZ_SEED the seed is the machine's time in seconds: with a script that is the
// virtual clock, so a scripted run repeats itself.
uint32_t randomSeed() {
    return state.seedSet ? state.seed : static_cast<uint32_t>(timebase::nowMs() / 1000);
}

void setEndOfRun(void (*finish)()) {
    state.endOfRun = finish;
}

[[noreturn]] void exit(int code) {
    logEvent("exit %d", code);
    if (state.endOfRun != nullptr) state.endOfRun();
    state.frontend.shutdown();
    if (state.log != nullptr) std::fclose(state.log);
    state.log = nullptr;
    std::fflush(stdout);
    std::exit(code);
}

}  // namespace machine
