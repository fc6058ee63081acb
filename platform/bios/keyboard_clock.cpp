// Waits on the host clock that look at the keyboard buffer's tail, which moves when the
// front end stores a key.
#include "platform/bios/keyboard_clock.h"

#include "platform/bios/keyboard.h"
#include "platform/machine/frontend.h"

namespace platform::bios {

namespace {

void waitForKeyUntil(int64_t deadlineMs) {
    uint16_t tail = readDataWord(KB_TAIL);
    for (;;) {
        pollHost();
        if (readDataWord(KB_TAIL) != tail || platform::machine::hostNowMs() >= deadlineMs) return;
        platform::machine::activeFrontend().waitEvents(deadlineMs);
    }
}

void pauseTakingEvents(int64_t deadlineMs) {
    for (;;) {
        pollHost();
        if (platform::machine::hostNowMs() >= deadlineMs) return;
        platform::machine::activeFrontend().waitEvents(deadlineMs);
    }
}

}  // namespace

platform::machine::Clock keyboardClock() {
    platform::machine::Clock clock = platform::machine::hostClock();
    clock.waitUntil = waitForKeyUntil;
    clock.pause = pauseTakingEvents;
    return clock;
}

}  // namespace platform::bios
