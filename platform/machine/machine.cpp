// The running machine: its front end, close handling, event log and the end of a run.
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/bios/keyboard.h"
#include "platform/bios/printer.h"
#include "platform/machine/machine_state.h"
#include "platform/machine/timebase.h"

namespace machine {

namespace {

// The silent front end sleeps at most 100 ms at a time, so a caller looks again soon.
void sleepUntilHost(int64_t deadlineMs) {
    int64_t waitMs = deadlineMs - hostNowMs();
    if (waitMs > 0) usleep(static_cast<useconds_t>(waitMs > 100 ? 100000 : waitMs * 1000));
}

void nothing() {}

}  // namespace

Machine state = {.frontend = {nothing, sleepUntilHost, nothing, nothing, nothing, nothing}};

int64_t hostNowMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return (static_cast<int64_t>(now.tv_sec) + local.tm_gmtoff) * 1000 + now.tv_nsec / 1000000;
}

const Frontend& activeFrontend() {
    return state.frontend;
}

Video video() {
    return state.video;
}

bool scripted() {
    return state.scripted;
}

void pollHost() {
    if (bios::interruptsEnabled()) state.frontend.pollEvents();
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

void logEvent(const char* format, ...) {
    if (state.log == nullptr) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(state.log, format, args);
    va_end(args);
    std::fputc('\n', state.log);
    std::fflush(state.log);
}

// Without QUIZ_SEED the seed is the machine's time in seconds: with a script that is the
// virtual clock, so a scripted run repeats itself.
uint32_t randomSeed() {
    return state.seedSet ? state.seed : static_cast<uint32_t>(timebase::nowMs() / 1000);
}

[[noreturn]] void exit(int code) {
    logEvent("exit %d", code);
    bios::endPrintJob(0);
    state.frontend.shutdown();
    if (state.log != nullptr) std::fclose(state.log);
    state.log = nullptr;
    std::fflush(stdout);
    std::exit(code);
}

}  // namespace machine
