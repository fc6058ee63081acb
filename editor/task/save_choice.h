#pragma once
// Save of a task loaded from the library it is saved into: a row of two buttons that
// asks whether the task takes the place of the loaded one or is added after the last.
#include <cstdint>

#include "editor/shell/ui.h"

namespace editor::task {

enum class SaveChoice : uint8_t { REPLACE, APPEND, CANCEL };

// Shows " Заменить задачу N " / " Добавить новую " with N the loaded task's number (as
// the results files count tasks, from 0) and returns the choice; Esc cancels.
SaveChoice askReplaceOrAppend(editor::shell::Ui& ui, int16_t taskNumber);

}  // namespace editor::task
