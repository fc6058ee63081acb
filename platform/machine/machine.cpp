// The running machine: its front end, close handling, event log and the end of a run.
#include "platform/machine/machine.h"

#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/machine/frontend.h"
#include "platform/machine/timebase.h"

namespace platform::machine {

namespace {

// The silent front end sleeps at most 100 ms at a time, so a caller looks again soon.
void sleepUntilHost(int64_t deadlineMs) {
    int64_t waitMs = deadlineMs - platform::machine::hostNowMs();
    if (waitMs > 0) usleep(static_cast<useconds_t>(waitMs > 100 ? 100000 : waitMs * 1000));
}

void sleepAMoment() {
    sleepUntilHost(platform::machine::hostNowMs() + 1);
}

void nothing() {}

struct Machine {
    Video video = Video::WINDOW;
    Frontend frontend = {nothing, sleepAMoment, sleepUntilHost, nothing,
                         nothing, nothing,      nothing,        nothing};
    void (*closeHandler)() = nullptr;
    void (*hangUpHandler)() = nullptr;
    volatile sig_atomic_t hangUpSignal = 0;  // the signal that asked for a hang-up, or 0
    int handledSignal = 0;                   // the one whose hang-up the handler runs
    void (*signalWake)() = nothing;
    void (*endOfRun)() = nullptr;
    FILE* log = nullptr;
    bool seedSet = false;
    uint32_t seed = 0;
};

Machine state;

// All a signal does: the hang-up waits for the program's next look at the keyboard,
// which a front end asleep is woken for.
void markHangUp(int signal) {
    state.hangUpSignal = signal;
    state.signalWake();
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "SIGTERM";
    }
}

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

void setHangUpHandler(void (*handler)()) {
    state.hangUpHandler = handler;
    struct sigaction action {};
    action.sa_handler = markHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a file operation under way is not cut short
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

void hangUp(const char* reason) {
    if (state.hangUpHandler == nullptr) return;
    logEvent("hang-up %s", reason);
    state.hangUpHandler();
}

void setSignalWake(void (*wake)()) {
    state.signalWake = wake;
}

bool hangUpDue() {
    return state.hangUpSignal != 0;
}

void hangUpIfSignalled() {
    const int signal = state.hangUpSignal;
    if (signal == 0) return;
    state.hangUpSignal = 0;
    state.handledSignal = signal;
    hangUp(signalName(signal));
}

void endBySignal() {
    if (state.handledSignal == 0) return;
    signal(state.handledSignal, SIG_DFL);
    raise(state.handledSignal);
}

void enterKiosk() {
    logEvent("kiosk");
    state.frontend.enterKiosk();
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
    if (state.seedSet) return state.seed;
    const auto seconds = static_cast<uint32_t>(platform::machine::nowMs() / 1000);
    // A script's run repeats itself on its virtual clock. A real one mixes in the PC's
    // name and the process, so that PCs started in the same second (a classroom
    // switched on at once) draw different tasks.
    if (state.video != Video::WINDOW) return seconds;
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    uint32_t mixed = seconds ^ static_cast<uint32_t>(getpid()) * 2654435761u;
    for (const char* c = host; *c != '\0'; ++c)
        mixed = (mixed ^ static_cast<uint8_t>(*c)) * 16777619u;
    return mixed;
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

}  // namespace platform::machine
