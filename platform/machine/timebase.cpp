// The clock in force, and the host's clock: its time, and waits through the front end.
#include "platform/machine/timebase.h"

#include <time.h>

#include "platform/machine/frontend.h"

namespace platform::machine {

namespace {

// Routes timed operations through one replaceable table of functions. The public functions call
// whatever clock setClock installed last; until then that is HOST_CLOCK, whose waits go to the
// active front end. hostNowMs bypasses the table, so it gives the system's time even while another
// clock is in force.
void hostIdleLook() {
    platform::machine::activeFrontend().idleLook();
}

// Loops because waitEvents can return before the deadline, for instance when an event comes.
void hostSleepUntil(int64_t deadlineMs) {
    while (hostNowMs() < deadlineMs) platform::machine::activeFrontend().waitEvents(deadlineMs);
}

void noKeyLook(bool) {}

void hostWaitFrame() {
    platform::machine::activeFrontend().waitFrame();
}

constexpr Clock HOST_CLOCK = {hostNowMs,      hostIdleLook, hostSleepUntil,
                              hostSleepUntil, noKeyLook,    hostWaitFrame};

struct Timebase {
    Clock clock = HOST_CLOCK;
};

Timebase timebase;

}  // namespace

int64_t nowMs() {
    return timebase.clock.nowMs();
}

void idleLook() {
    timebase.clock.idleLook();
}

void waitUntil(int64_t deadlineMs) {
    timebase.clock.waitUntil(deadlineMs);
}

void pause(int64_t deadlineMs) {
    timebase.clock.pause(deadlineMs);
}

void keyLook(bool found) {
    timebase.clock.keyLook(found);
}

void waitFrame() {
    timebase.clock.waitFrame();
}

void setClock(const Clock& clock) {
    timebase.clock = clock;
}

Clock hostClock() {
    return HOST_CLOCK;
}

int64_t hostNowMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // With an offset of 3600 s, 10.25 s after the epoch gives 3610250.
    return (static_cast<int64_t>(now.tv_sec) + local.tm_gmtoff) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace platform::machine
