#pragma once
// The end of a student's turn: the mark, the results block on the screen and appended
// to the results file or sent to the printer after its readiness test, the farewell.
#include <cstdint>

#include "runner/runner.h"

namespace runner {

// The current student's block for the first taskCount positions of the choice table,
// as writeResults writes it, the Ctrl-Z included; *size gets its length. The text
// stays until the next call.
const char* formatBlock(Runner& run, int taskCount, uint32_t* size);

// Writes the block for the first taskCount positions of the choice table. Returns 0
// when the key after the farewell was not Esc (the next student follows), -1 on Esc.
int writeResults(Runner& run, int taskCount);

}  // namespace runner
