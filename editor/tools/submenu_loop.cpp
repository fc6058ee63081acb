// The shared loop of the Graphics, Text and Frames submenus.
#include "editor/tools/submenu_loop.h"

#include <cassert>

#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/shell/text_style.h"
#include "platform/bios/keyboard.h"

namespace tools {

namespace {

bool leavesMenu(uint16_t key) {
    return key == bios::KEY_ESC || key == bios::KEY_LEFT || key == bios::KEY_RIGHT;
}

void redrawMenusIfNeeded(menu::Menu& submenu) {
    if (!menu::menusNeedRedraw) return;
    text::selectTextStyle(text::style.smallFontId);
    menu::drawMenu(menu::mainMenu);
    menu::drawMenu(submenu);
    menu::menusNeedRedraw = 0;
}

// Brings the selection into 0 to count - 1 (count is not 0).
void clampSelection(const Submenu& submenu) {
    if (*submenu.selection >= *submenu.count) *submenu.selection = *submenu.count - 1;
    if (*submenu.selection < 0) *submenu.selection = 0;
}

}  // namespace

uint16_t runSubmenu(const Submenu& submenu) {
    assert(submenu.menu && submenu.count && submenu.selection && submenu.emptyMessage &&
           submenu.commands && "runSubmenu: every field of the submenu must be given");
    menu::drawMenu(*submenu.menu);
    for (;;) {
        redrawMenusIfNeeded(*submenu.menu);
        const uint16_t key = menu::runMenu(*submenu.menu);
        if (leavesMenu(key)) return key;
        const int item = submenu.menu->current;
        if (*submenu.count == 0 && item != 0) {
            dialog::showMessage(submenu.emptyMessage);
            continue;
        }
        if (*submenu.count != 0) clampSelection(submenu);
        submenu.commands[item]();
    }
}

}  // namespace tools
