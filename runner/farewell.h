#pragma once
// After the farewell: the key that ends the runner (Esc) or lets the next student in.
// With a TeacherCode, Esc asks for the code and the screen clears itself after
// FAREWELL_SECONDS, so that the next student does not see the last one's mark.
#include "runner/code_entry.h"
#include "runner/config.h"

namespace runner {

constexpr int FAREWELL_SECONDS = 30;

// -1 to end the runner, 0 for the next student.
int awaitFarewellKey(const RunnerConfig& config, Attempts& attempts);

}  // namespace runner
