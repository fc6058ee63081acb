#include "runner/farewell.h"

#include <cstdint>

#include "platform/bios/keyboard.h"
#include "runner/console_screen.h"
#include "runner/teacher_code.h"

namespace runner {

int awaitFarewellKey(const RunnerConfig& config, Attempts& attempts) {
    if (!teacherCodeSet(config))
        return platform::bios::readKey() == platform::bios::KEY_ESC ? -1 : 0;
    for (;;) {
        // The next student never sees the last one's results, whatever ends the farewell.
        const uint16_t key = platform::bios::readKeyWithin(int64_t{FAREWELL_SECONDS} * 1000);
        if (key != platform::bios::KEY_ESC) {
            clearConsole();
            return 0;
        }
        if (teacherAllowsExit(config, attempts)) return -1;
    }
}

}  // namespace runner
