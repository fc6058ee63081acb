// Graphics start-up and the bar's choice of the next item.
#include "editor/shell/menu_bar.h"

#include "platform/bios/keyboard.h"
#include "platform/dos/console.h"
#include "platform/dos/failure_report.h"
#include "platform/gfx/graphics.h"

namespace shell {
namespace {

constexpr int EXIT_GRAPHICS_FAILURE = 1;

[[noreturn]] void haltOnGraphicsError(int code) {
    dos::keepConsoleText();
    dos::printConsole("Graphics error: %s\n", gfx::errorMessage(code));
    dos::sendKeptText("quizsmth");
    dos::printConsole("Press any key to halt:");
    dos::exitShowingConsole(EXIT_GRAPHICS_FAILURE);
}

// Arrow keys from an open submenu cycle over the four command items, never to Выход.
int8_t neighbour(int8_t item, uint16_t key) {
    if (key == bios::KEY_LEFT) return item == 0 ? LAST_COMMAND_ITEM : static_cast<int8_t>(item - 1);
    return item == LAST_COMMAND_ITEM ? 0 : static_cast<int8_t>(item + 1);
}

}  // namespace

void startGraphics(Ui& ui, int driver, int mode) {
    const int registered = gfx::registerDriver();
    gfx::open(&driver, &mode, "");
    const int error = gfx::result();
    if (registered < 0) haltOnGraphicsError(registered);
    if (error != gfx::OK) haltOnGraphicsError(error);
    ui.style.smallFontId = static_cast<int16_t>(gfx::registerSmallFont());
    text::selectTextStyle(ui.style, ui.style.smallFontId);
}

int8_t nextBarItem(Ui& ui, uint16_t lastMenuKey) {
    menu::Menu& bar = ui.menus.mainMenu;
    if (lastMenuKey == bios::KEY_LEFT || lastMenuKey == bios::KEY_RIGHT) {
        const int8_t opened = bar.current;
        bar.current = neighbour(opened, lastMenuKey);
        menu::drawMenuItem(ui, bar, opened, menu::ItemLook::NORMAL);
        menu::drawMenuItem(ui, bar, bar.current, menu::ItemLook::SELECTED);
    } else if (menu::runMenu(ui, bar) == bios::KEY_ESC) {
        bar.current = menu::MAIN_QUIT;
    }
    return bar.current;
}

}  // namespace shell
