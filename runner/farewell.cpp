#include "runner/farewell.h"

#include <cstdint>

#include "platform/bios/keyboard.h"
#include "platform/bios/ticks.h"
#include "runner/startup.h"
#include "runner/teacher_code.h"

namespace runner {

namespace {

constexpr uint32_t TICKS_PER_10_SECONDS = 182;

// The key pressed within the farewell's time, or 0 when none was.
uint16_t keyWithinTime() {
    const uint32_t start = platform::bios::tickCount();
    while (!platform::bios::keyWaiting()) {
        if (platform::bios::tickCount() - start >= FAREWELL_SECONDS * TICKS_PER_10_SECONDS / 10)
            return 0;
        platform::bios::waitNextTick();
    }
    return platform::bios::readKey();
}

}  // namespace

int awaitFarewellKey() {
    if (!teacherCodeSet()) return platform::bios::readKey() == platform::bios::KEY_ESC ? -1 : 0;
    for (;;) {
        const uint16_t key = keyWithinTime();
        if (key == 0) {
            clearConsole();
            return 0;
        }
        if (key != platform::bios::KEY_ESC) return 0;
        if (teacherAllowsExit()) return -1;
    }
}

}  // namespace runner
