#pragma once
// The teacher's exit: with a TeacherCode in QUIZCONF, ending the runner asks for the
// code at "Код учителя:" (each character shown as '*'); without one the runner ends as
// it always did.
namespace runner {

constexpr int CODE_INPUT_MAX = 64;  // characters of a typed code

// True when QUIZCONF holds a TeacherCode.
bool teacherCodeSet();

// True when the runner may end here: no TeacherCode, or the right code typed on the
// text screen, the keyboard's state (or the wait before the next try) on the line
// above it. A wrong code or Esc sounds the bell.
bool teacherAllowsExit();

}  // namespace runner
