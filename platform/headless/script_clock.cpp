// The player's operations as the machine's clock; a paced frame also presents the screen.
#include "platform/headless/script_clock.h"

#include "platform/headless/player.h"
#include "platform/machine/frontend.h"

namespace platform::headless {

namespace {

void waitFrameAndPresent() {
    playerWaitFrame();
    platform::machine::activeFrontend().present();
}

}  // namespace

platform::machine::Clock scriptClock() {
    return {playerNowMs, playerIdleLook, playerWaitUntil,
            playerPause, playerKeyLook,  waitFrameAndPresent};
}

}  // namespace platform::headless
