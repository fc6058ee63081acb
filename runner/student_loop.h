#pragma once
// The loop over students: identify, draw the tasks, put them one by one under the
// total time, write the results; and what closing the window means at each point.
#include "runner/runner.h"

namespace runner {

// Serves students until the operator ends the run; returns the exit code (0, or 1
// when the last test was abandoned or ran out of time).
int runStudents(Runner& run);

// The window's close handler: ends the program as Esc would at the prompt that
// waits (0 before a test, 1 during one, nothing written).
void endOnClose(Runner& run);

}  // namespace runner
