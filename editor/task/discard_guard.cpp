// The unsaved-changes guard.
#include "editor/task/discard_guard.h"

#include "editor/task/library_commands.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"

namespace dialog {

uint16_t confirmDiscard(editor::Editor& editor) {
    shell::Ui& ui = editor.ui;
    menu::Menu& buttons = ui.menus.quitMenu;
    buttons.current = menu::QUIT_SAVE;
    if (editor.taskSaved) return bios::KEY_ENTER;

    const char* const lines[] = {"Выбранная Вами операция может повредить"_cp866,
                                 "текущую задачу, которая не сохранялась."_cp866, nullptr};
    menu::Menu& box = openMessageBox(ui, lines);
    menu::drawMenu(ui, buttons);
    const uint16_t key = menu::runMenu(ui, buttons);
    if (key != bios::KEY_ESC) menu::closeMenu(ui, buttons);
    menu::closeMenu(ui, box);

    if (key == bios::KEY_ESC || buttons.current == menu::QUIT_CONTINUE) return bios::KEY_ESC;
    if (buttons.current == menu::QUIT_SAVE && libcmd::saveTask(editor) != 0) return bios::KEY_ESC;
    return bios::KEY_ENTER;
}

}  // namespace dialog
