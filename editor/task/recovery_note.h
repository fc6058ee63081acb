#pragma once
// The note that a recovery save took place, shown once at the next start. A small file
// beside the recovery library marks it due: the recovery save leaves it, and the note
// takes it away once the note has been read.
#include "editor/shell/ui.h"

namespace editor::task {

constexpr const char* RECOVERY_NOTE_DUE = "quizsmth-recovered.new";

// Marks the note due (after the task was added to the recovery library).
void leaveRecoveryNote();
// When the note is due: shows it in a message box on a screen of its own until a key
// is pressed, then clears the screen, marks it shown and returns true. Otherwise false.
bool showRecoveryNote(editor::shell::Ui& ui);

}  // namespace editor::task
