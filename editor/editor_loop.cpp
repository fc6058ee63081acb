// Start-up and the menu-bar loop, which hands the four command items to their submenus.
#include "editor/editor_loop.h"

#include "editor/shell/menus.h"
#include "editor/shell/text_style.h"
#include "editor/shell/title_screen.h"
#include "editor/task/discard_guard.h"
#include "editor/task/library_commands.h"
#include "editor/task/library_hooks.h"
#include "editor/task/task_state.h"
#include "editor/tools/submenus.h"
#include "platform/bios/keyboard.h"
#include "platform/dos/console.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/memory/blocks.h"

namespace shell {
namespace {

constexpr int EXIT_GRAPHICS_FAILURE = 1;
constexpr int EXIT_QUIT = 255;
constexpr int8_t LAST_COMMAND_ITEM = menu::MAIN_ANSWER;

[[noreturn]] void haltOnGraphicsError(int code) {
    dos::printConsole("Graphics error: %s\n", gfx::errorMessage(code));
    dos::printConsole("Press any key to halt:");
    bios::readKey();
    machine::exit(EXIT_GRAPHICS_FAILURE);
}

void startGraphics() {
    const int registered = gfx::registerDriver();
    int driver = model::graphDriver;
    int mode = model::graphMode;
    gfx::open(&driver, &mode, "");
    const int error = gfx::result();
    if (registered < 0) haltOnGraphicsError(registered);
    if (error != gfx::OK) haltOnGraphicsError(error);
    text::style.smallFontId = static_cast<int16_t>(gfx::registerSmallFont());
    text::selectTextStyle(text::style.smallFontId);
}

uint16_t runCommandMenu(int8_t item) {
    switch (item) {
        case menu::MAIN_FILE:
            return libcmd::runFileMenu();
        case menu::MAIN_PICTURE:
            return tools::runPictureMenu();
        case menu::MAIN_TEXT:
            return tools::runTextMenu();
        default:
            return tools::runAnswerMenu();
    }
}

// Arrow keys from an open submenu cycle over the four command items, never to Выход.
int8_t neighbour(int8_t item, uint16_t key) {
    if (key == bios::KEY_LEFT) return item == 0 ? LAST_COMMAND_ITEM : static_cast<int8_t>(item - 1);
    return item == LAST_COMMAND_ITEM ? 0 : static_cast<int8_t>(item + 1);
}

void quitPath() {
    menu::closeMenu(menu::mainMenu);
    gfx::clear();
    model::redrawTask();
    quitEditor();
    menu::drawMenu(menu::mainMenu);
}

}  // namespace

uint16_t quitEditor() {
    if (dialog::confirmDiscard() != bios::KEY_ENTER) return bios::KEY_ESC;
    gfx::close();
    machine::exit(EXIT_QUIT);
}

void runEditor() {
    libcmd::installLibraryHandlers();
    startGraphics();
    showTitleScreen();
    text::setDisplayMetrics(model::graphMode);
    menu::layoutAllMenus();
    memory::probeFreeMemory();
    menu::drawMenu(menu::mainMenu);

    menu::Menu& bar = menu::mainMenu;
    uint16_t lastMenuKey = bios::KEY_ESC;
    int8_t openedItem = bar.current;
    for (;;) {
        if (lastMenuKey == bios::KEY_LEFT || lastMenuKey == bios::KEY_RIGHT) {
            bar.current = neighbour(bar.current, lastMenuKey);
            menu::drawMenuItem(bar, openedItem, menu::ItemLook::NORMAL);
            menu::drawMenuItem(bar, bar.current, menu::ItemLook::SELECTED);
        } else if (menu::runMenu(bar) == bios::KEY_ESC) {
            bar.current = menu::MAIN_QUIT;
        }
        openedItem = bar.current;
        if (bar.current <= LAST_COMMAND_ITEM)
            lastMenuKey = runCommandMenu(bar.current);
        else
            quitPath();
    }
}

}  // namespace shell
