// The shared loop of the Graphics, Text and Frames submenus.
#include "editor/tools/submenu_loop.h"

#include <cassert>

#include "platform/bios/keyboard.h"

namespace tools {

namespace {

bool leavesMenu(uint16_t key) {
    return key == bios::KEY_ESC || key == bios::KEY_LEFT || key == bios::KEY_RIGHT;
}

void redrawMenusIfNeeded(shell::Ui& ui, menu::Menu& submenu) {
    if (!ui.menusNeedRedraw) return;
    text::selectTextStyle(ui.style, ui.style.smallFontId);
    menu::drawMenu(ui, ui.menus.mainMenu);
    menu::drawMenu(ui, submenu);
    ui.menusNeedRedraw = false;
}

// Brings the selection into 0 to count - 1 (count is not 0).
void clampSelection(const Submenu& submenu) {
    if (*submenu.selection >= *submenu.count) *submenu.selection = *submenu.count - 1;
    if (*submenu.selection < 0) *submenu.selection = 0;
}

}  // namespace

uint16_t runSubmenu(editor::Editor& editor, const Submenu& submenu) {
    assert(submenu.menu && submenu.count && submenu.selection && submenu.emptyMessage &&
           submenu.commands && "runSubmenu: every field of the submenu must be given");
    shell::Ui& ui = editor.ui;
    menu::drawMenu(ui, *submenu.menu);
    for (;;) {
        redrawMenusIfNeeded(ui, *submenu.menu);
        const uint16_t key = menu::runMenu(ui, *submenu.menu);
        if (leavesMenu(key)) return key;
        const int item = submenu.menu->current;
        if (*submenu.count == 0 && item != 0) {
            dialog::showMessage(ui, submenu.emptyMessage);
            continue;
        }
        if (*submenu.count != 0) clampSelection(submenu);
        submenu.commands[item](editor);
    }
}

}  // namespace tools
