#pragma once
// quizrun --set-teacher-code [CONFIG]: the teacher's code, read twice from standard
// input (not echoed on a terminal), stored as "TeacherCode <hash>" in the configuration
// the runner would read (CONFIG or QUIZCONF, here or in the program's folder) in place
// of the line there or added after the last one, every other line and line end kept.
// The hash is libsodium's salted, slow password hash in its own string form. A code the
// runner could not take is refused, and so is a configuration that is missing or has
// no Libname line (the runner would not start with it).

namespace runner {

constexpr const char* SET_TEACHER_CODE = "--set-teacher-code";

// Returns the exit code: 0 stored (the file named on standard error), 1 not (the reason
// said there).
int setTeacherCode(bool russian, const char* configName);

}  // namespace runner
