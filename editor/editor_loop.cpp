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

// Brings the editor up and then runs an endless loop around the menu bar. nextBarItem names an
// item; a command item runs its submenu, and the item after them goes down the quit path. The key
// that ended a submenu is carried into the next nextBarItem call, so Left or Right moves straight
// on to the neighbouring submenu. The same Editor record is handed to each step.
constexpr int EXIT_QUIT = 255;

// The default case serves the fourth command item: the loop passes nothing above
// LAST_COMMAND_ITEM, so Выход does not land here.
uint16_t runCommandMenu(editor::task::Editor& editor, int8_t item) {
    switch (item) {
        case editor::shell::MAIN_FILE:
            return editor::task::runFileMenu(editor);
        case editor::shell::MAIN_PICTURE:
            return editor::tools::runPictureMenu(editor);
        case editor::shell::MAIN_TEXT:
            return editor::tools::runTextMenu(editor);
        default:
            return editor::tools::runAnswerMenu(editor);
    }
}

// Runs the unsaved-changes guard; on Enter closes graphics and ends the program with
// exit code 255.
void quitEditor(editor::task::Editor& editor) {
    if (editor::task::confirmDiscard(editor) != platform::bios::KEY_ENTER) return;
    platform::gfx::close();
    platform::machine::exit(EXIT_QUIT);
}

// The bar is closed first so that its saved image is released: drawMenuFrame saves nothing while
// an image is held, and the last line must save the freshly drawn task. That line is reached only
// when the guard did not return Enter.
void quitPath(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::shell::closeMenu(ui, ui.menus.mainMenu);
    platform::gfx::clear();
    editor::task::redrawTask(editor);
    quitEditor(editor);
    editor::shell::drawMenu(ui, ui.menus.mainMenu);
}

// The title screen, with the menus laid out for the display mode.
void showStartScreen(editor::task::Editor& editor) {
    editor::shell::showTitleScreen(editor.ui.style);
    editor::shell::setDisplayMetrics(editor.ui.style, editor.graphMode);
    editor::shell::layoutAllMenus(editor.ui);
}

}  // namespace

void runEditor(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::task::installLibraryHandlers(ui);
    editor::shell::startGraphics(ui, editor.graphDriver, editor.graphMode);
    showStartScreen(editor);
    if (editor::task::showRecoveryNote(ui)) showStartScreen(editor);
    platform::memory::probeFreeMemory();
    editor::shell::drawMenu(ui, ui.menus.mainMenu);

    // Neither Left nor Right, so the first nextBarItem call lets the user choose in the bar.
    uint16_t lastMenuKey = platform::bios::KEY_ESC;
    for (;;) {
        const int8_t item = editor::shell::nextBarItem(ui, lastMenuKey);
        if (item <= editor::shell::LAST_COMMAND_ITEM)
            lastMenuKey = runCommandMenu(editor, item);
        else
            quitPath(editor);
    }
}

}  // namespace editor
