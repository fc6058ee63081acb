#pragma once
// What closing the editor's window, or a hang-up (SIGHUP, SIGINT, SIGTERM, the display
// lost), does: a task without unsaved changes ends the program at once; one with
// changes is first appended to a recovery library in the current folder (or, when that
// folder cannot take it, in the user's state folder), as Save would, the note about it
// is left for the next start, and standard error says where.
#include "editor/task/editor.h"

namespace editor::task {

// What the machine's close and hang-up handlers do; ends the program with exit code 255.
[[noreturn]] void closeWindow(editor::task::Editor& editor);

}  // namespace editor::task
