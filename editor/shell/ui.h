#pragma once
// The shell's record: what the screen's widgets keep between calls (the text style,
// the editor's seven menus, the message box and the button row, the line box, each
// with its corner and current item) and whether the menus must be drawn again. The
// shell knows nothing of tasks: the commands that use it hold it in their own record.
#include "editor/shell/line_input.h"
#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/shell/text_style.h"

namespace editor::shell {

struct Ui {
    editor::shell::TextStyle style;
    editor::shell::EditorMenus menus;
    editor::shell::MessageBoxes messages;
    editor::shell::LineBox line;
    // True when the menus must be drawn again by the handler that runs next: a close
    // found no saved background, or a command repainted the screen.
    bool menusNeedRedraw = true;
};

}  // namespace editor::shell
