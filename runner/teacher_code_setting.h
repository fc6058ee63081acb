#pragma once
// quizrun --set-teacher-code: the teacher's code, read twice from standard input (not
// echoed on a terminal), stored as "TeacherCode <hash>" in ./QUIZCONF in place of the
// line there or added after the last one, every other line and line end kept. The
// hash is libsodium's salted, slow password hash in its own string form.

namespace runner {

constexpr const char* SET_TEACHER_CODE = "--set-teacher-code";

// Returns the exit code: 0 stored, 1 not (the reason said on standard error).
int setTeacherCode(bool russian);

}  // namespace runner
