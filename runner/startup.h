#pragma once
// The runner from program start to the loop over students: the console cleared, the
// banner, the configuration and the library, the choice table, the graphics driver
// and the random seed.
#include <string>

namespace runner {

// Returns the exit code of the loop over students (0 or 1). A start-up that cannot go
// on ends the run itself once its message has been shown (and sent to standard error):
// 10 when the configuration or the library cannot be used, 1 when graphics cannot be
// registered.
int runnerMain(int argc, char** argv);

// Opens the configuration (argument or QUIZCONF, here or in the program's folder),
// reads it and opens the library; 0, or -1 after the failure's message.
int openConfigAndLibrary(int argc, char** argv);

// The configuration of that name in the program's folder, where the runner looks when
// the current folder has none.
std::string configInProgramFolder(const char* name);

}  // namespace runner
