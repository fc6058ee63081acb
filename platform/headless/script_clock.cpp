// The player's operations as the machine's clock; a paced frame also presents the screen.
#include "platform/headless/script_clock.h"

#include "platform/headless/player.h"
#include "platform/machine/frontend.h"

namespace headless {

namespace {

void waitFrameAndPresent() {
    playerWaitFrame();
    machine::activeFrontend().present();
}

}  // namespace

timebase::Clock scriptClock() {
    return {playerNowMs, playerIdleLook, playerWaitUntil,
            playerPause, playerKeyLook,  waitFrameAndPresent};
}

}  // namespace headless
