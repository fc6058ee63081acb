// The unsaved-changes guard.
#include "editor/task/discard_guard.h"

#include "editor/task/library_commands.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"

namespace editor::task {

// Asks, with a warning box and a row of three buttons, what becomes of an unsaved task, and
// reduces the answer to Enter or Esc. A saved task passes without a question. The row is opened
// last and closed first, and a save starts only when both are gone.
uint16_t confirmDiscard(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::shell::Menu& buttons = ui.menus.quitMenu;
    buttons.current = editor::shell::QUIT_SAVE;
    if (editor.taskSaved) return platform::bios::KEY_ENTER;

    const char* const lines[] = {"Выбранная Вами операция может повредить"_cp866,
                                 "текущую задачу, которая не сохранялась."_cp866, nullptr};
    editor::shell::Menu& box = editor::shell::openMessageBox(ui, lines);
    editor::shell::drawMenu(ui, buttons);
    const uint16_t key = editor::shell::runMenu(ui, buttons);
    // On Esc runMenu has closed the row already.
    if (key != platform::bios::KEY_ESC) editor::shell::closeMenu(ui, buttons);
    // saveTask can show messages in this same box record, so the box must be closed before it
    // runs.
    editor::shell::closeMenu(ui, box);

    if (key == platform::bios::KEY_ESC || buttons.current == editor::shell::QUIT_CONTINUE)
        return platform::bios::KEY_ESC;
    if (buttons.current == editor::shell::QUIT_SAVE && editor::task::saveTask(editor) != 0)
        return platform::bios::KEY_ESC;
    return platform::bios::KEY_ENTER;
}

}  // namespace editor::task
