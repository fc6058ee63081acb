#pragma once
// One task on the graphics screen: the title screen, the task's pictures and text,
// the answer choice under the moving outline and the countdown, the marking and the
// verdict; and the student's running totals.
#include <cstdint>

#include "platform/dos/datetime.h"

namespace runner {

struct TestState {
    int16_t correctCount = 0;       // correct answers of the current student
    int16_t usedSeconds = 0;        // seconds of the current student's finished tasks
    int16_t taskSecondsGone = 0;    // seconds the next task was on the screen before a crash
    platform::dos::Date date = {};  // the day the current student's test began
};

extern TestState test;

// Puts the loaded task record (size bytes) for position (0-based) and records the
// answer in its choice entry and the journal, before the verdict shows. 0 to go on, -1 when the
// test is abandoned (Esc, or graphics cannot be opened).
int runTask(const uint8_t* record, uint32_t size, int position);

}  // namespace runner
