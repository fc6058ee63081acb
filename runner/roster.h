#pragma once
// Who is at the machine: the personal number typed at the console, looked up in the
// roster file and confirmed, or surname and group typed and appended to the roster.
#include <cstdint>

namespace runner {

constexpr int NUMBER_INPUT_MAX = 29;  // characters of a typed number line
constexpr int STUDENT_NAME_MAX = 37;  // characters of a name
constexpr int16_t PERSONAL_NUMBER_MAX = 32767;

// How the student came to be known: confirmed in the roster, typed and added to it, or
// typed and not added (Esc at the good-luck message, or the roster cannot be written).
enum class RosterEntry : uint8_t { FOUND, ADDED, TYPED };

struct Student {
    int16_t personalNumber = 0;
    char studentName[STUDENT_NAME_MAX + 1] = {};
    RosterEntry rosterEntry = RosterEntry::TYPED;
};

extern Student student;

// Waits for a key: -1 for Esc (read), else 0 with that key, still unread, made the only
// one in the BIOS type-ahead buffer, so that the line input that follows reads it first.
int readKeyOrEscape();
// A personal number from 1 to 32767, asked again after a bad entry; -1 on Esc.
int readPersonalNumber();
// Sets student; -1 when the operator gave up (Esc at a prompt, or an empty name).
int identifyStudent();

}  // namespace runner
