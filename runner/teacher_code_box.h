#pragma once
// Esc during a task with a TeacherCode: "Код учителя:" in a box over the task on the
// graphics screen, a '*' for each character typed, while the task's time runs on.
#include <cstdint>

#include "runner/runner.h"

namespace runner {

enum class CodeAnswer : uint8_t { RIGHT, WRONG, TIME_UP };

// WRONG for Esc (with the bell; a wrong code keeps the box open, its wait said in it),
// TIME_UP when the task's time ran out
// meanwhile. The caller draws the task again.
CodeAnswer askCodeOverTask(Runner& run);

}  // namespace runner
