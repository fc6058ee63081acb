#pragma once
// The teacher's exit: with a TeacherCode in QUIZCONF, ending the runner asks for the
// code at "Код учителя:" (each character shown as '*'); without one the runner ends as
// it always did.
#include "runner/code_entry.h"
#include "runner/config.h"

namespace runner {

// True when QUIZCONF holds a TeacherCode.
bool teacherCodeSet(const RunnerConfig& config);

// True when the runner may end here: no TeacherCode, or the right code typed on the
// text screen, the keyboard's state (or the wait before the next try) on the line
// above it. A wrong code or Esc sounds the bell.
bool teacherAllowsExit(const RunnerConfig& config, Attempts& attempts);

}  // namespace runner
