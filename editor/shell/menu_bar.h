#pragma once
// The menu bar's part of the editor's loop: opening the graphics system in the menu
// font, and which bar item opens next. What an item does is its caller's.
#include <cstdint>

#include "editor/shell/ui.h"

namespace editor::shell {

constexpr int8_t LAST_COMMAND_ITEM = editor::shell::MAIN_ANSWER;

// Opens the graphics system in driver and mode and selects the small font as the menu
// font. When the graphics cannot be opened, says why on the console, waits for a key
// and ends the program with exit code 1.
void startGraphics(Ui& ui, int driver, int mode);
// The bar item to open next, made current. After Left or Right from an open submenu
// (lastMenuKey) it is the neighbour among the four command items, never Выход, drawn
// selected; otherwise the user chooses in the bar, and Esc gives Выход.
int8_t nextBarItem(Ui& ui, uint16_t lastMenuKey);

}  // namespace editor::shell
