#pragma once
// One task on the graphics screen: the title screen, the task's pictures and text,
// the answer choice under the moving outline and the countdown, the marking and the
// verdict, into the student's running totals.
#include <cstdint>

#include "runner/runner.h"

namespace runner {

// Puts the loaded task record (size bytes) for position (0-based) and records the
// answer in its choice entry and the journal, before the verdict shows. 0 to go on, -1 when the
// test is abandoned (Esc, or graphics cannot be opened).
int runTask(Runner& run, const uint8_t* record, uint32_t size, int position);

}  // namespace runner
