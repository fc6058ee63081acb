#pragma once
// The runner from program start to the loop over students: the console cleared, the
// banner, the configuration and the library, the choice table, the graphics driver
// and the random seed.
#include "runner/runner.h"

namespace runner {

// Returns the exit code of the loop over students (0 or 1). A start-up that cannot go
// on ends the run itself once its message has been shown (and sent to standard error):
// 10 when the configuration or the library cannot be used, 1 when graphics cannot be
// registered.
int runnerMain(Runner& run, int argc, char** argv);

// Opens the configuration (argument or QUIZCONF, in the first of its places that has it),
// reads it and opens the library; 0, or -1 after the failure's message.
int openConfigAndLibrary(Runner& run, int argc, char** argv);

}  // namespace runner
