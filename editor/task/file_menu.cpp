// The File menu's loop, and its Mode and New commands.
#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/shell/text_style.h"
#include "editor/task/discard_guard.h"
#include "editor/task/library_commands.h"
#include "editor/task/screen_fit.h"
#include "editor/task/task_state.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/memory/blocks.h"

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
            // A Delete that removed nothing leaves the highlight where it was.
            if (!deleteFromLibrary()) return;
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
    static const char* const FRAME_TOO_TALL[] = {"Рамка не помещается на экран"_cp866,
                                                 "этого режима: режим не изменён."_cp866, nullptr};
    menu::drawMenu(menu::modeMenu);
    if (leavesMenu(menu::runMenu(menu::modeMenu))) return;
    const int16_t oldMode = model::graphMode;
    const int16_t newMode = menu::modeMenu.current;
    if (!model::framesFit(model::maxRowOfMode(newMode))) {
        menu::closeMenu(menu::modeMenu);
        dialog::showMessage(FRAME_TOO_TALL);
        return;
    }
    gfx::Palette palette;
    gfx::getPalette(&palette);
    // A mode the graphics system refuses leaves the previous one in force.
    if (!model::openDisplayMode(newMode)) model::openDisplayMode(oldMode);
    gfx::setAllPalette(&palette);
    model::bringItemsOnScreen(static_cast<int16_t>(gfx::maxY()));
    // The next Save stores the new mode: a task with items has changed.
    if (model::graphMode != oldMode && model::taskHoldsItems()) model::taskSaved = 0;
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
    loadedTaskInMemory = false;
    menu::menusNeedRedraw = 1;
    model::taskSaved = 1;
    text::selectTextStyle(text::style.smallFontId);
    // The event log's memory figure of an empty task: long runs check it never shrinks.
    memory::probeFreeMemory();
    machine::logEvent("new free %u", memory::freeParagraphs() * 16u);
}

}  // namespace libcmd
