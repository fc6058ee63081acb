// The File menu's loop, and its Mode and New commands.
#include "editor/shell/discard_guard.h"
#include "editor/shell/menus.h"
#include "editor/task/library_commands.h"
#include "editor/task/task_state.h"
#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/memory/blocks.h"
#include "platform/text/text_style.h"

namespace libcmd {
namespace {

bool leavesMenu(uint16_t key) {
    return key == bios::KEY_ESC || key == bios::KEY_LEFT || key == bios::KEY_RIGHT;
}

void runCommand(menu::Menu& fileMenu) {
    switch (fileMenu.current) {
        case menu::FILE_LOAD:
            loadFromLibrary();
            return;
        case menu::FILE_SAVE:
            saveTask();
            menu::drawMenuItem(fileMenu, menu::FILE_SAVE, menu::ItemLook::NORMAL);
            fileMenu.current = menu::FILE_NEW;
            return;
        case menu::FILE_DELETE:
            deleteFromLibrary();
            menu::drawMenuItem(fileMenu, menu::FILE_DELETE, menu::ItemLook::NORMAL);
            fileMenu.current = menu::FILE_LOAD;
            return;
        case menu::FILE_MODE:
            changeDisplayMode();
            return;
        default:
            newTask();
            return;
    }
}

}  // namespace

uint16_t runFileMenu() {
    menu::Menu& fileMenu = menu::fileMenu;
    menu::drawMenu(fileMenu);
    menu::menusNeedRedraw = 0;
    for (;;) {
        if (menu::menusNeedRedraw) {
            menu::drawMenu(menu::mainMenu);
            menu::drawMenu(fileMenu);
            menu::menusNeedRedraw = 0;
        }
        const uint16_t key = menu::runMenu(fileMenu);
        if (leavesMenu(key)) return key;
        runCommand(fileMenu);
    }
}

void changeDisplayMode() {
    menu::drawMenu(menu::modeMenu);
    if (leavesMenu(menu::runMenu(menu::modeMenu))) return;
    const int16_t oldMode = model::graphMode;
    gfx::Palette palette;
    gfx::getPalette(&palette);
    // A mode the graphics system refuses leaves the previous one in force.
    if (!model::openDisplayMode(menu::modeMenu.current)) model::openDisplayMode(oldMode);
    gfx::setAllPalette(&palette);
    text::setDisplayMetrics(model::graphMode);
    menu::discardMenuBackgrounds();
    menu::layoutAllMenus();
    menu::menusNeedRedraw = 1;
    model::redrawTask();
}

void newTask() {
    if (dialog::confirmDiscard() != bios::KEY_ENTER) return;
    menu::discardMenuBackgrounds();
    model::resetTask();
    menu::menusNeedRedraw = 1;
    model::taskSaved = 1;
    text::selectTextStyle(text::style.smallFontId);
    // The event log's memory figure of an empty task: long runs check it never shrinks.
    memory::probeFreeMemory();
    machine::logEvent("new free %u", memory::freeParagraphs() * 16u);
}

}  // namespace libcmd
