#pragma once
// The editor's top level: opens graphics, paints the start screen, lays out the menus
// and runs the menu bar, handing its four command items to their submenu handlers and
// its fifth to the quit path.
#include "editor/task/editor.h"

namespace editor {

// Never returns: the program ends with exit code 1 when graphics cannot be opened, or
// 255 after a confirmed quit.
[[noreturn]] void runEditor(editor::task::Editor& editor);

}  // namespace editor
