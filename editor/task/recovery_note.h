#pragma once
// The note that a recovery save took place, shown once at the next start. A small file
// beside the recovery library marks it due: the recovery save leaves it, and the note
// takes it away once the note has been read. The recovery library is in the current
// folder, or in the user's state folder when the current one could not take it.
#include <cstdint>

#include "editor/shell/ui.h"

namespace editor::task {

constexpr const char* RECOVERY_LIBRARY = "quizsmth-recovered.qzl";
constexpr const char* RECOVERY_NOTE_DUE = "quizsmth-recovered.new";
// A folder's DOS path with a file name of the recovery's after it.
constexpr uint32_t RECOVERY_PATH_BYTES = 4096;

// The name of file in folder ("" for the current one, else ending in '/'); false when
// it does not fit.
bool recoveryPath(const char* folder, const char* file, char (&out)[RECOVERY_PATH_BYTES]);
// Marks the note due (after the task was added to the recovery library in folder).
void leaveRecoveryNote(const char* folder);
// When a note is due, in the current folder or the state folder: shows it in a message
// box on a screen of its own until a key is pressed (the state folder's with the
// library's whole name), then clears the screen, marks it shown and returns true.
// Otherwise false.
bool showRecoveryNote(editor::shell::Ui& ui);

}  // namespace editor::task
