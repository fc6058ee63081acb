#pragma once
// The loop the three tool submenus share: draw the submenu, run it, refuse commands on
// an empty list with a message, bring the selection back into the list, run the
// chosen command, until the submenu is left with Esc, Left or Right.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::tools {

using Command = void (*)(editor::task::Editor& editor);

struct Submenu {
    editor::shell::Menu* menu = nullptr;        // one of the editor's menus
    const int16_t* count = nullptr;             // items of the task the commands act on
    int16_t* selection = nullptr;               // the one they act on, in the editor
    const char* const* emptyMessage = nullptr;  // shown for every item but 0 when count is 0
    const Command* commands = nullptr;          // one per menu item
};

// Runs the submenu; returns the key that left it, with the submenu closed.
uint16_t runSubmenu(editor::task::Editor& editor, const Submenu& submenu);

}  // namespace editor::tools
