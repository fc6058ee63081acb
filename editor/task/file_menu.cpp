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

namespace editor::task {
namespace {

// Runs the File menu until Esc, Left or Right leaves it, and carries out the highlighted command
// each time one is chosen. The menu stays open between commands. The loop and the commands share
// ui.menusNeedRedraw: a command that repaints the screen drops the saved menu backgrounds and sets
// the flag, and the loop then draws the bar and the menu again before it reads the next key. The
// key that ends the loop goes back to the caller.
bool leavesMenu(uint16_t key) {
    return key == platform::bios::KEY_ESC || key == platform::bios::KEY_LEFT ||
           key == platform::bios::KEY_RIGHT;
}

void runCommand(editor::task::Editor& editor, editor::shell::Menu& fileMenu) {
    switch (fileMenu.current) {
        case editor::shell::FILE_LOAD:
            loadFromLibrary(editor);
            return;
        case editor::shell::FILE_SAVE:
            saveTask(editor);
            // The next runMenu highlights the item that is current by then, so the old highlight
            // has to be taken off here before current moves.
            editor::shell::drawMenuItem(editor.ui, fileMenu, editor::shell::FILE_SAVE,
                                        editor::shell::ItemLook::NORMAL);
            fileMenu.current = editor::shell::FILE_NEW;
            return;
        case editor::shell::FILE_DELETE:
            // A Delete that removed nothing leaves the highlight where it was.
            if (!deleteFromLibrary(editor)) return;
            editor::shell::drawMenuItem(editor.ui, fileMenu, editor::shell::FILE_DELETE,
                                        editor::shell::ItemLook::NORMAL);
            // The loaded task's index is now -1, so a second Delete would only report that nothing
            // is loaded.
            fileMenu.current = editor::shell::FILE_LOAD;
            return;
        case editor::shell::FILE_MODE:
            changeDisplayMode(editor);
            return;
        default:
            newTask(editor);
            return;
    }
}

}  // namespace

uint16_t runFileMenu(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::shell::Menu& fileMenu = ui.menus.fileMenu;
    editor::shell::drawMenu(ui, fileMenu);
    ui.menusNeedRedraw = false;
    for (;;) {
        if (ui.menusNeedRedraw) {
            editor::shell::drawMenu(ui, ui.menus.mainMenu);
            editor::shell::drawMenu(ui, fileMenu);
            ui.menusNeedRedraw = false;
        }
        const uint16_t key = editor::shell::runMenu(ui, fileMenu);
        if (leavesMenu(key)) return key;
        runCommand(editor, fileMenu);
    }
}

void changeDisplayMode(editor::task::Editor& editor) {
    static const char* const FRAME_TOO_TALL[] = {"Рамка не помещается на экран"_cp866,
                                                 "этого режима: режим не изменён."_cp866, nullptr};
    editor::shell::Ui& ui = editor.ui;
    editor::shell::Menu& modeMenu = ui.menus.modeMenu;
    editor::shell::drawMenu(ui, modeMenu);
    if (leavesMenu(editor::shell::runMenu(ui, modeMenu))) return;
    const int16_t oldMode = editor.graphMode;
    const int16_t newMode = modeMenu.current;
    // Tested before anything is changed, so a refusal leaves the mode and the task as they were.
    if (!editor::task::framesFit(editor.task, editor::task::maxRowOfMode(newMode))) {
        // A choice leaves the mode menu open. When the mode does change, its background is
        // discarded with the others instead.
        editor::shell::closeMenu(ui, modeMenu);
        editor::shell::showMessage(ui, FRAME_TOO_TALL);
        return;
    }
    platform::gfx::Palette palette;
    platform::gfx::getPalette(&palette);
    // A mode the graphics system refuses leaves the previous one in force.
    if (!editor::task::openDisplayMode(editor, newMode))
        editor::task::openDisplayMode(editor, oldMode);
    platform::gfx::setAllPalette(&palette);
    editor::task::bringItemsOnScreen(editor.task, static_cast<int16_t>(platform::gfx::maxY()));
    // The next Save stores the new mode: a task with items has changed.
    if (editor.graphMode != oldMode && editor::task::taskHoldsItems(editor.task))
        editor.taskSaved = false;
    // graphMode rather than newMode, since the old mode may have been restored. The margins must
    // be set before the menus are laid out.
    editor::shell::setDisplayMetrics(ui.style, editor.graphMode);
    editor::shell::discardMenuBackgrounds(ui);
    editor::shell::layoutAllMenus(ui);
    ui.menusNeedRedraw = true;
    editor::task::redrawTask(editor);
}

void newTask(editor::task::Editor& editor) {
    if (editor::task::confirmDiscard(editor) != platform::bios::KEY_ENTER) return;
    editor::shell::Ui& ui = editor.ui;
    // Done only once the guard agrees: after a refusal the open menus still need their
    // backgrounds.
    editor::shell::discardMenuBackgrounds(ui);
    editor::task::resetTask(editor);
    // saveTask offers to replace a library task only while this is true, so the new task is
    // appended.
    editor.library.loadedTaskInMemory = false;
    ui.menusNeedRedraw = true;
    editor.taskSaved = true;
    editor::shell::selectTextStyle(ui.style, ui.style.smallFontId);
    // The event log's memory figure of an empty task: long runs check it never shrinks.
    platform::memory::probeFreeMemory();
    // A DOS paragraph is 16 bytes: 1000 free paragraphs are logged as 16000.
    platform::machine::logEvent("new free %u", platform::memory::freeParagraphs() * 16u);
}

}  // namespace editor::task
