#pragma once
// Who is at the machine: the personal number typed at the console, looked up in the
// roster file and confirmed, or surname and group typed and appended to the roster.
#include "library/student_test.h"
#include "runner/config.h"

namespace runner {

constexpr int NUMBER_INPUT_MAX = 29;  // characters of a typed number line
using library::PERSONAL_NUMBER_MAX;
using library::RosterEntry;
using library::Student;
using library::STUDENT_NAME_MAX;

// Waits for a key: -1 for Esc (read), else 0 with that key, still unread, made the only
// one in the BIOS type-ahead buffer, so that the line input that follows reads it first.
int readKeyOrEscape();
// A personal number from 1 to 32767, asked again after a bad entry; -1 on Esc.
int readPersonalNumber();
// Sets student; -1 when the operator gave up (Esc at a prompt, or an empty name). A
// configuration without Persons gets the default roster's name.
int identifyStudent(Student& student, RunnerConfig& config);

}  // namespace runner
