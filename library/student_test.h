#pragma once
// A student's test as the runner holds it and its journal carries it to any reader:
// who is at the machine, and each task position with its seconds and outcome.
#include <cstdint>

namespace library {

constexpr int STUDENT_NAME_MAX = 37;  // characters of a name
constexpr int16_t PERSONAL_NUMBER_MAX = 32767;
constexpr int16_t TIME_MAX = 32400;  // 9 hours in seconds: the longest test

// How the student came to be known: confirmed in the roster, typed and added to it, or
// typed and not added (Esc at the good-luck message, or the roster cannot be written).
enum class RosterEntry : uint8_t { FOUND, ADDED, TYPED };

struct Student {
    int16_t personalNumber = 0;
    char studentName[STUDENT_NAME_MAX + 1] = {};
    RosterEntry rosterEntry = RosterEntry::TYPED;
};

constexpr uint8_t OUTCOME_CORRECT = 0xFF;
constexpr uint8_t OUTCOME_TIMEOUT = 0xFE;  // below these: the wrong frame chosen

// One task position: which task was put, the seconds it took (or, after a failed load,
// the task's size) and how it was answered.
#pragma pack(push, 1)
struct ChoiceEntry {
    int16_t taskIndex;
    int16_t seconds;
    uint8_t outcome;
};
#pragma pack(pop)
static_assert(sizeof(ChoiceEntry) == 5);

}  // namespace library
