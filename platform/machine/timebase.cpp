// The clock: the script player's virtual clock with a script, else the host's clock
// with waits through the front end.
#include "platform/machine/timebase.h"

#include "platform/bios/keyboard.h"
#include "platform/headless/player.h"
#include "platform/machine/machine_state.h"

namespace timebase {

namespace {

constexpr int64_t IDLE_LOOK_MS = 1;

}  // namespace

int64_t nowMs() {
    return machine::state.scripted ? headless::playerNowMs() : machine::hostNowMs();
}

void idleLook() {
    if (machine::state.scripted) {
        headless::playerIdleLook();
    } else {
        machine::state.frontend.waitEvents(machine::hostNowMs() + IDLE_LOOK_MS);
    }
}

void waitUntil(int64_t deadlineMs) {
    if (machine::state.scripted) {
        headless::playerWaitUntil(deadlineMs);
        return;
    }
    uint16_t tail = bios::readDataWord(bios::KB_TAIL);
    for (;;) {
        machine::pollHost();
        if (bios::readDataWord(bios::KB_TAIL) != tail || machine::hostNowMs() >= deadlineMs) return;
        machine::state.frontend.waitEvents(deadlineMs);
    }
}

void pause(int64_t deadlineMs) {
    if (machine::state.scripted) {
        headless::playerPause(deadlineMs);
        return;
    }
    for (;;) {
        machine::pollHost();
        if (machine::hostNowMs() >= deadlineMs) return;
        machine::state.frontend.waitEvents(deadlineMs);
    }
}

void keyLook(bool found) {
    if (machine::state.scripted) headless::playerKeyLook(found);
}

void waitFrame() {
    if (machine::state.scripted) {
        headless::playerWaitFrame();
        machine::state.frontend.present();
    } else {
        machine::state.frontend.waitFrame();
    }
}

}  // namespace timebase
