#pragma once
// The unsaved-changes guard: before an operation would destroy the task in memory, it
// asks whether to save it, drop it or go back to editing.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::task {

// Enter when the caller may destroy the task in memory (nothing unsaved, "Не сохранять",
// or a save that worked), Esc when it must not (Esc, "Продолжить", a failed save).
uint16_t confirmDiscard(editor::task::Editor& editor);

}  // namespace editor::task
