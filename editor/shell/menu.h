#pragma once
// The menu engine: a Menu is a framed box holding a row or a column of items that the
// user walks with the cursor keys. It lays menus out, draws them over the screen with a
// saved copy of what lay under them, and runs the selection. Every operation takes the
// shell's record (ui.h) for the text style and the redraw flag. The editor's seven
// menus are in menus.h; the hint bar under a running menu is in hint_bar.h.
#include <cstdint>

#include "platform/memory/blocks.h"

namespace editor::shell {
struct Ui;
}

namespace editor::shell {

// How drawMenuItem draws an item.
enum class ItemLook : uint8_t {
    SELECTED,      // bar in selBg, title; no highlighted segment
    NORMAL,        // bar in bg, title, segment text in hotFg
    WITH_CURSOR,   // as NORMAL, segment on a selBg bar
    CURSOR_ONLY,   // only the segment, on a selBg bar
    CURSOR_ERASE,  // only the segment, on a bg bar in fg
};

struct MenuItem {
    const char* title = nullptr;  // CP866; null ends the list when the menu's count is 0
    const char* hint = nullptr;   // CP866, shown in the hint bar while the item is current
    const char* tag = nullptr;    // short command name
    int8_t hotPos = 0;            // 1-based start of the highlighted segment; 0 none; < 0 disabled
    uint8_t hotLen = 0;           // characters in the highlighted segment
    int16_t x = 0;                // text position relative to the menu's corner (layoutMenu)
    int16_t y = 0;
};

struct Menu {
    uint8_t bg = 0;          // frame fill and item background
    uint8_t border = 0;      // border rectangle
    uint8_t fg = 0;          // item text
    uint8_t selBg = 0;       // selected item and highlighted segment background
    uint8_t hotFg = 0;       // highlighted segment text
    uint8_t disabledFg = 0;  // disabled item text
    int16_t x1 = 0;          // frame corners, inclusive; x2, y2 from layoutMenu
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    int8_t count = 0;             // items; 0: counted by layoutMenu; 0 after a failed layout
    int8_t current = 0;           // current item, kept between uses
    uint8_t vertical = 0;         // 0 a row, 1 a column
    bool keepsBackground = true;  // the screen under the open frame is saved
    MenuItem* items = nullptr;
    platform::memory::BlockRef savedImage =
        platform::memory::NO_BLOCK;  // screen under the open frame
    Menu* parent = nullptr;          // the menu under whose item this one opens
    int16_t parentItem = 0;
};

// Layout results.
constexpr int16_t LAYOUT_FITS = 0;
constexpr int16_t LAYOUT_TOO_TALL = -2;
constexpr int16_t LAYOUT_TOO_WIDE = -3;

// Places the items for the text style, computes x2, y2 and pushes the frame back from
// the right and bottom edges; a menu that still does not fit gets count 0.
int16_t layoutMenu(const editor::shell::Ui& ui, Menu& menu);
// Selects the menu font, places every submenu under its parent item and lays out all seven.
void layoutAllMenus(editor::shell::Ui& ui);
// Saves the background (when asked and none is held), fills the frame, draws the border.
void drawMenuFrame(Menu& menu);
// The frame and every item in the normal look; -1 and nothing drawn when count is 0.
int drawMenu(const editor::shell::Ui& ui, Menu& menu);
void drawMenuItem(const editor::shell::Ui& ui, const Menu& menu, int16_t index, ItemLook look);
// Puts the saved background back and releases it, or blanks the frame in black and
// raises ui.menusNeedRedraw when none is held.
void closeMenu(editor::shell::Ui& ui, Menu& menu);
// Releases the saved backgrounds of the seven menus without putting them back.
void discardMenuBackgrounds(editor::shell::Ui& ui);
// Lets the user choose an item; returns the key that ended the choice: Enter (the
// menu stays on the screen, the chosen item current), Esc, Left or Right (the menu is
// closed). Needs count >= 1 and one enabled item.
uint16_t runMenu(editor::shell::Ui& ui, Menu& menu);

}  // namespace editor::shell
