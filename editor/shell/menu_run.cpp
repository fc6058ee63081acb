// The interactive selection of a menu item.
#include <cstdint>

#include "editor/shell/hint_bar.h"
#include "editor/shell/menu.h"
#include "editor/shell/ui.h"
#include "platform/bios/keyboard.h"

namespace editor::shell {
namespace {

// Runs the keyboard loop over a menu that is already drawn, until an item is taken or the menu is
// left. actOn turns a key into a move of menu.current or an ending, and the loop repaints the old
// and the new item. A choice leaves the menu open for the caller to close; any other ending closes
// it here.
enum class Exit : uint8_t { NONE, CLOSING, CHOOSING };

// Steps the current item by delta (+1 or -1) cyclically, skipping disabled items.
void step(Menu& menu, int delta) {
    do {
        // Adding count keeps the dividend from going negative: from item 0 of 5, delta -1 gives (0
        // - 1 + 5) % 5 = 4. At least one item must have hotPos of 0 or more for the loop to end.
        menu.current = static_cast<int8_t>((menu.current + delta + menu.count) % menu.count);
    } while (menu.items[menu.current].hotPos < 0);
}

// Acts on one key; returns how the selection ends, if it does.
Exit actOn(Menu& menu, uint16_t key) {
    const bool column = menu.vertical != 0;
    // Left and Right leave a column that has a parent, and the caller gets the key; elsewhere they
    // step.
    const bool child = column && menu.parent != nullptr;
    switch (key) {
        case platform::bios::KEY_UP:
            step(menu, -1);
            return Exit::NONE;
        case platform::bios::KEY_DOWN:
            if (!column) return Exit::CHOOSING;
            step(menu, 1);
            return Exit::NONE;
        case platform::bios::KEY_LEFT:
        case platform::bios::KEY_RIGHT:
            if (child) return Exit::CLOSING;
            step(menu, key == platform::bios::KEY_LEFT ? -1 : 1);
            return Exit::NONE;
        case platform::bios::KEY_ENTER:
            return Exit::CHOOSING;
        case platform::bios::KEY_ESC:
            return Exit::CLOSING;
        default:
            return Exit::NONE;
    }
}

}  // namespace

uint16_t runMenu(editor::shell::Ui& ui, Menu& menu) {
    if (menu.current < 0 || menu.current >= menu.count) menu.current = 0;
    Menu hintBar;
    MenuItem hintItem;
    drawMenuItem(ui, menu, menu.current, ItemLook::SELECTED);
    prepareHintBar(ui, menu, hintBar, hintItem);
    showHint(ui, menu, hintBar, menu.current);
    int8_t shown = menu.current;
    for (;;) {
        if (menu.current != shown) {
            drawMenuItem(ui, menu, shown, ItemLook::NORMAL);
            shown = menu.current;
            drawMenuItem(ui, menu, shown, ItemLook::SELECTED);
            showHint(ui, menu, hintBar, shown);
        }
        const uint16_t key = platform::bios::readKey();
        const Exit exit = actOn(menu, key);
        if (exit == Exit::NONE) continue;
        closeMenu(ui, hintBar);
        // Down in a row also counts as a choice, so the caller sees Enter for both.
        if (exit == Exit::CHOOSING) return platform::bios::KEY_ENTER;
        closeMenu(ui, menu);
        return key;
    }
}

}  // namespace editor::shell
