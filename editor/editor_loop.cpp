// Start-up and the menu-bar loop, which hands the four command items to their submenus.
#include "editor/editor_loop.h"

#include "editor/shell/menu_bar.h"
#include "editor/shell/title_screen.h"
#include "editor/task/discard_guard.h"
#include "editor/task/library_commands.h"
#include "editor/task/library_hooks.h"
#include "editor/task/recovery_note.h"
#include "editor/task/task_state.h"
#include "editor/tools/submenus.h"
#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"
#include "platform/memory/blocks.h"

namespace editor {
namespace {

constexpr int EXIT_QUIT = 255;

uint16_t runCommandMenu(Editor& editor, int8_t item) {
    switch (item) {
        case menu::MAIN_FILE:
            return libcmd::runFileMenu(editor);
        case menu::MAIN_PICTURE:
            return tools::runPictureMenu(editor);
        case menu::MAIN_TEXT:
            return tools::runTextMenu(editor);
        default:
            return tools::runAnswerMenu(editor);
    }
}

// Runs the unsaved-changes guard; on Enter closes graphics and ends the program with
// exit code 255.
void quitEditor(Editor& editor) {
    if (dialog::confirmDiscard(editor) != bios::KEY_ENTER) return;
    gfx::close();
    machine::exit(EXIT_QUIT);
}

void quitPath(Editor& editor) {
    shell::Ui& ui = editor.ui;
    menu::closeMenu(ui, ui.menus.mainMenu);
    gfx::clear();
    model::redrawTask(editor);
    quitEditor(editor);
    menu::drawMenu(ui, ui.menus.mainMenu);
}

// The title screen, with the menus laid out for the display mode.
void showStartScreen(Editor& editor) {
    shell::showTitleScreen(editor.ui.style);
    text::setDisplayMetrics(editor.ui.style, editor.graphMode);
    menu::layoutAllMenus(editor.ui);
}

}  // namespace

void runEditor(Editor& editor) {
    shell::Ui& ui = editor.ui;
    libcmd::installLibraryHandlers(ui);
    shell::startGraphics(ui, editor.graphDriver, editor.graphMode);
    showStartScreen(editor);
    if (libcmd::showRecoveryNote(ui)) showStartScreen(editor);
    memory::probeFreeMemory();
    menu::drawMenu(ui, ui.menus.mainMenu);

    uint16_t lastMenuKey = bios::KEY_ESC;
    for (;;) {
        const int8_t item = shell::nextBarItem(ui, lastMenuKey);
        if (item <= shell::LAST_COMMAND_ITEM)
            lastMenuKey = runCommandMenu(editor, item);
        else
            quitPath(editor);
    }
}

}  // namespace editor
