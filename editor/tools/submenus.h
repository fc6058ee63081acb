#pragma once
// The handlers of the Graphics, Text and Frames submenus that the menu bar calls. Each
// draws its submenu, runs its commands until the submenu is left and returns the key
// that left it: Esc, Left or Right, with the submenu closed and its background restored.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::tools {

uint16_t runPictureMenu(editor::task::Editor& editor);
uint16_t runTextMenu(editor::task::Editor& editor);
uint16_t runAnswerMenu(editor::task::Editor& editor);

}  // namespace editor::tools
