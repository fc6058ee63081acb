// Waits on the host clock that look at the keyboard buffer's tail, which moves when the
// front end stores a key.
#include "platform/bios/keyboard_clock.h"

#include "platform/bios/keyboard.h"
#include "platform/machine/frontend.h"

namespace bios {

namespace {

void waitForKeyUntil(int64_t deadlineMs) {
    uint16_t tail = readDataWord(KB_TAIL);
    for (;;) {
        pollHost();
        if (readDataWord(KB_TAIL) != tail || timebase::hostNowMs() >= deadlineMs) return;
        machine::activeFrontend().waitEvents(deadlineMs);
    }
}

void pauseTakingEvents(int64_t deadlineMs) {
    for (;;) {
        pollHost();
        if (timebase::hostNowMs() >= deadlineMs) return;
        machine::activeFrontend().waitEvents(deadlineMs);
    }
}

}  // namespace

timebase::Clock keyboardClock() {
    timebase::Clock clock = timebase::hostClock();
    clock.waitUntil = waitForKeyUntil;
    clock.pause = pauseTakingEvents;
    return clock;
}

}  // namespace bios
