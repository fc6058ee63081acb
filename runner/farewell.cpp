/*
 * Waits for the key that follows the farewell. Without a teacher's code a single key decides; with
 * one, an Esc that is not confirmed starts a new wait of the full 30 seconds.
 */
#include "runner/farewell.h"

#include <cstdint>

#include "platform/bios/keyboard.h"
#include "runner/startup.h"
#include "runner/teacher_code.h"

namespace runner {

int awaitFarewellKey() {
    if (!teacherCodeSet()) return platform::bios::readKey() == platform::bios::KEY_ESC ? -1 : 0;
    for (;;) {
        const uint16_t key = platform::bios::readKeyWithin(int64_t{FAREWELL_SECONDS} * 1000);
        if (key == 0) {
            clearConsole();
            return 0;
        }
        if (key != platform::bios::KEY_ESC) return 0;
        if (teacherAllowsExit()) return -1;
    }
}

}  // namespace runner
