#pragma once
// Resuming a test that a crash or a power cut interrupted: at start-up the runner takes
// its journal (journal.h); a test in it that matches the library and the configuration
// is offered to whoever is at the keyboard, one that does not (or a damaged journal) is
// kept as NAME.bad and the run starts as usual.
#include "runner/runner.h"

namespace runner {

constexpr int NOT_RESUMED = -1;     // no journal to go on with: the number prompt follows
constexpr int RESUME_REFUSED = -2;  // Esc: the journal is gone, nothing is written

// Before the first number prompt. The position to go on from, with the student, the
// tasks, the answers, the seconds, the day and the random generator as the journal has
// them; NOT_RESUMED; or RESUME_REFUSED.
int offerResume(Runner& run);

}  // namespace runner
