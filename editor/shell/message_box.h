#pragma once
// Message boxes: up to 15 lines of CP866 text in a red box centred on the screen.
// The lines are shown as given; a text that wants to look centred brings its blanks.
#include <cstdint>

#include "editor/shell/menu.h"

namespace dialog {

constexpr int MESSAGE_MAX_LINES = 15;

// The one record all message boxes use.
extern menu::Menu messageBox;

// Draws the box with the lines (ended by a null pointer; the first 15 are used) and
// returns it open; the caller closes it with menu::closeMenu.
menu::Menu& openMessageBox(const char* const* lines);
// Lays the box out from its present corner and centres it on the screen.
void centreMenu(menu::Menu& box);
// Opens the box, waits for one key, closes the box and returns the key.
uint16_t showMessage(const char* const* lines);
// A row of count buttons centred on the screen in the message boxes' red, the first one
// highlighted: the index of the one chosen with Enter, or -1 after Esc (or when the row
// cannot be drawn).
int chooseButton(menu::MenuItem* items, int8_t count);

}  // namespace dialog
