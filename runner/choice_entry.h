#pragma once
// One task position of the current student: which task was put, the seconds it took
// (or, after a failed load, the task's size) and how it was answered.
#include <cstdint>

namespace runner {

constexpr uint8_t OUTCOME_CORRECT = 0xFF;
constexpr uint8_t OUTCOME_TIMEOUT = 0xFE;  // below these: the wrong frame chosen

#pragma pack(push, 1)
struct ChoiceEntry {
    int16_t taskIndex;
    int16_t seconds;
    uint8_t outcome;
};
#pragma pack(pop)
static_assert(sizeof(ChoiceEntry) == 5);

}  // namespace runner
