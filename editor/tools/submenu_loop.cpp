// The shared loop of the Graphics, Text and Frames submenus.
#include "editor/tools/submenu_loop.h"

#include <cassert>

#include "platform/bios/keyboard.h"

namespace editor::tools {

namespace {

bool leavesMenu(uint16_t key) {
    return key == platform::bios::KEY_ESC || key == platform::bios::KEY_LEFT ||
           key == platform::bios::KEY_RIGHT;
}

void redrawMenusIfNeeded(editor::shell::Ui& ui, editor::shell::Menu& submenu) {
    // A command that wipes the screen raises this flag, as addTextLine does. It is lowered once
    // both menus are drawn, so one wipe costs one redraw.
    if (!ui.menusNeedRedraw) return;
    editor::shell::selectTextStyle(ui.style, ui.style.smallFontId);
    editor::shell::drawMenu(ui, ui.menus.mainMenu);
    editor::shell::drawMenu(ui, submenu);
    ui.menusNeedRedraw = false;
}

// Brings the selection into 0 to count - 1 (count is not 0).
void clampSelection(const Submenu& submenu) {
    // With count 3, a selection of 3, as left by deleting the last of four lines, becomes 2.
    if (*submenu.selection >= *submenu.count) *submenu.selection = *submenu.count - 1;
    if (*submenu.selection < 0) *submenu.selection = 0;
}

}  // namespace

uint16_t runSubmenu(editor::task::Editor& editor, const Submenu& submenu) {
    assert(submenu.menu && submenu.count && submenu.selection && submenu.emptyMessage &&
           submenu.commands && "runSubmenu: every field of the submenu must be given");
    editor::shell::Ui& ui = editor.ui;
    editor::shell::drawMenu(ui, *submenu.menu);
    for (;;) {
        redrawMenusIfNeeded(ui, *submenu.menu);
        const uint16_t key = editor::shell::runMenu(ui, *submenu.menu);
        if (leavesMenu(key)) return key;
        const int item = submenu.menu->current;
        // Item 0 gets through on an empty list: in the Text submenu it is the command that adds a
        // line.
        if (*submenu.count == 0 && item != 0) {
            editor::shell::showMessage(ui, submenu.emptyMessage);
            continue;
        }
        // An empty list has no valid index, so the command then runs with the selection as it
        // stands.
        if (*submenu.count != 0) clampSelection(submenu);
        // The menu's current item indexes the table directly, so the table's order must be the
        // menu's.
        submenu.commands[item](editor);
    }
}

}  // namespace editor::tools
