// The File menu's loop, and its Mode and New commands.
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

void runCommand(editor::Editor& editor, menu::Menu& fileMenu) {
    switch (fileMenu.current) {
        case menu::FILE_LOAD:
            loadFromLibrary(editor);
            return;
        case menu::FILE_SAVE:
            saveTask(editor);
            menu::drawMenuItem(editor.ui, fileMenu, menu::FILE_SAVE, menu::ItemLook::NORMAL);
            fileMenu.current = menu::FILE_NEW;
            return;
        case menu::FILE_DELETE:
            // A Delete that removed nothing leaves the highlight where it was.
            if (!deleteFromLibrary(editor)) return;
            menu::drawMenuItem(editor.ui, fileMenu, menu::FILE_DELETE, menu::ItemLook::NORMAL);
            fileMenu.current = menu::FILE_LOAD;
            return;
        case menu::FILE_MODE:
            changeDisplayMode(editor);
            return;
        default:
            newTask(editor);
            return;
    }
}

}  // namespace

uint16_t runFileMenu(editor::Editor& editor) {
    shell::Ui& ui = editor.ui;
    menu::Menu& fileMenu = ui.menus.fileMenu;
    menu::drawMenu(ui, fileMenu);
    ui.menusNeedRedraw = false;
    for (;;) {
        if (ui.menusNeedRedraw) {
            menu::drawMenu(ui, ui.menus.mainMenu);
            menu::drawMenu(ui, fileMenu);
            ui.menusNeedRedraw = false;
        }
        const uint16_t key = menu::runMenu(ui, fileMenu);
        if (leavesMenu(key)) return key;
        runCommand(editor, fileMenu);
    }
}

void changeDisplayMode(editor::Editor& editor) {
    static const char* const FRAME_TOO_TALL[] = {"Рамка не помещается на экран"_cp866,
                                                 "этого режима: режим не изменён."_cp866, nullptr};
    shell::Ui& ui = editor.ui;
    menu::Menu& modeMenu = ui.menus.modeMenu;
    menu::drawMenu(ui, modeMenu);
    if (leavesMenu(menu::runMenu(ui, modeMenu))) return;
    const int16_t oldMode = editor.graphMode;
    const int16_t newMode = modeMenu.current;
    if (!model::framesFit(editor.task, model::maxRowOfMode(newMode))) {
        menu::closeMenu(ui, modeMenu);
        dialog::showMessage(ui, FRAME_TOO_TALL);
        return;
    }
    gfx::Palette palette;
    gfx::getPalette(&palette);
    // A mode the graphics system refuses leaves the previous one in force.
    if (!model::openDisplayMode(editor, newMode)) model::openDisplayMode(editor, oldMode);
    gfx::setAllPalette(&palette);
    model::bringItemsOnScreen(editor.task, static_cast<int16_t>(gfx::maxY()));
    // The next Save stores the new mode: a task with items has changed.
    if (editor.graphMode != oldMode && model::taskHoldsItems(editor.task)) editor.taskSaved = false;
    text::setDisplayMetrics(ui.style, editor.graphMode);
    menu::discardMenuBackgrounds(ui);
    menu::layoutAllMenus(ui);
    ui.menusNeedRedraw = true;
    model::redrawTask(editor);
}

void newTask(editor::Editor& editor) {
    if (dialog::confirmDiscard(editor) != bios::KEY_ENTER) return;
    shell::Ui& ui = editor.ui;
    menu::discardMenuBackgrounds(ui);
    model::resetTask(editor);
    editor.library.loadedTaskInMemory = false;
    ui.menusNeedRedraw = true;
    editor.taskSaved = true;
    text::selectTextStyle(ui.style, ui.style.smallFontId);
    // The event log's memory figure of an empty task: long runs check it never shrinks.
    memory::probeFreeMemory();
    machine::logEvent("new free %u", memory::freeParagraphs() * 16u);
}

}  // namespace libcmd
