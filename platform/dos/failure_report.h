#pragma once
// A start-up that cannot go on, told where a teacher sees it: the console text of the
// failing step also goes to the host's standard error, and the screen that shows it
// stays a while before the program ends.
#include <cstddef>

namespace platform::dos {

// From now on a copy of the text given to the console is kept (one kept before is
// dropped).
void keepConsoleText();
// Writes the kept copy to standard error as UTF-8, each line after "name: ", and stops
// keeping.
void sendKeptText(const char* name);
// Stops keeping and drops the copy.
void forgetKeptText();
// Leaves the screen as it is until a key is pressed (and read) or a minute has passed;
// closing the window ends the wait too. Then ends the run with code.
[[noreturn]] void exitShowingConsole(int code);

// The console's side: each text it is given, kept while keeping is on.
void noteConsoleText(const char* text, size_t count);

}  // namespace platform::dos
