#pragma once
// The teacher's exit: with a TeacherCode in QUIZCONF, ending the runner asks for the
// code at "Код учителя:" on the text screen; without one the runner ends as it always
// did.
namespace runner {

// True when QUIZCONF holds a TeacherCode.
bool teacherCodeSet();

// True when the runner may end here: no TeacherCode, or the right code typed. A wrong
// code or Esc sounds the bell.
bool teacherAllowsExit();

}  // namespace runner
