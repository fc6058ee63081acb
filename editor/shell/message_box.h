#pragma once
// Message boxes: up to 15 lines of CP866 text in a red box centred on the screen.
// The lines are shown as given; a text that wants to look centred brings its blanks.
// Also the row of buttons in the same red that asks for one choice.
#include <cstdint>

#include "editor/shell/menu.h"

namespace editor::shell {

constexpr int MESSAGE_MAX_LINES = 15;

// The box all messages use and the button row, each keeping its corner between uses.
// The box points at its lines: never copied.
struct MessageBoxes {
    MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    editor::shell::MenuItem lines[MESSAGE_MAX_LINES + 1];
    editor::shell::Menu box;
    editor::shell::Menu buttonRow;
};

// Draws the box with the lines (ended by a null pointer; the first 15 are used) and
// returns it open; the caller closes it with editor::shell::closeMenu.
editor::shell::Menu& openMessageBox(editor::shell::Ui& ui, const char* const* lines);
// Lays the box out from its present corner and centres it on the screen.
void centreMenu(const editor::shell::Ui& ui, editor::shell::Menu& box);
// Opens the box, waits for one key, closes the box and returns the key.
uint16_t showMessage(editor::shell::Ui& ui, const char* const* lines);
// A row of count buttons centred on the screen in the message boxes' red, the first one
// highlighted: the index of the one chosen with Enter, or -1 after Esc (or when the row
// cannot be drawn).
int chooseButton(editor::shell::Ui& ui, editor::shell::MenuItem* items, int8_t count);

}  // namespace editor::shell
