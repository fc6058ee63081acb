#pragma once
// The teacher's exit: with a TeacherCode in QUIZCONF, ending the runner asks for the
// code at "Код учителя:" (each character shown as '*'); without one the runner ends as
// it always did.
namespace runner {

constexpr int CODE_INPUT_MAX = 64;  // characters of a typed code

// True when QUIZCONF holds a TeacherCode.
bool teacherCodeSet();

// Whether the typed code (length characters in a buffer of CODE_INPUT_MAX + 1 bytes, or
// -1 for none) is the stored one; the buffer is wiped.
bool isTeacherCode(char* code, int length);

// True when the runner may end here: no TeacherCode, or the right code typed on the
// text screen. A wrong code or Esc sounds the bell.
bool teacherAllowsExit();

}  // namespace runner
