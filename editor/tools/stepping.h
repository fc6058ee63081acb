#pragma once
// Choosing one of the task's frames or pictures: the candidate's outline marches until
// a key is pressed; Left and Up step back, every other key on, both wrapping around.
#include <cstdint>

#include "editor/task/editor.h"
#include "editor/task/outline.h"

namespace editor::tools {

// The candidate after key: the previous one for Left or Up (from the first to the
// last), else the next one (from the last to the first). count is at least 1.
int16_t stepCandidate(int16_t candidate, int16_t count, uint16_t key);
// Steps through count candidates from selection on (from 0 when it names none), each
// shown by the outline of outlineAt(task, index). Enter leaves the candidate in
// selection, Esc the value it had.
void chooseByOutline(editor::task::Editor& editor, int16_t& selection, int16_t count,
                     platform::gfx::Rect (*outlineAt)(const library::Task&, int16_t));

}  // namespace editor::tools
