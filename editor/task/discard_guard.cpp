// The unsaved-changes guard.
#include "editor/task/discard_guard.h"

#include "editor/shell/menus.h"
#include "editor/shell/message_box.h"
#include "editor/task/library_commands.h"
#include "editor/task/task_state.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"

namespace dialog {

uint16_t confirmDiscard() {
    menu::quitMenu.current = menu::QUIT_SAVE;
    if (model::taskSaved != 0) return bios::KEY_ENTER;

    const char* const lines[] = {"Выбранная Вами операция может повредить"_cp866,
                                 "текущую задачу, которая не сохранялась."_cp866, nullptr};
    menu::Menu& box = openMessageBox(lines);
    menu::drawMenu(menu::quitMenu);
    const uint16_t key = menu::runMenu(menu::quitMenu);
    if (key != bios::KEY_ESC) menu::closeMenu(menu::quitMenu);
    menu::closeMenu(box);

    if (key == bios::KEY_ESC || menu::quitMenu.current == menu::QUIT_CONTINUE) return bios::KEY_ESC;
    if (menu::quitMenu.current == menu::QUIT_SAVE && libcmd::saveTask() != 0) return bios::KEY_ESC;
    return bios::KEY_ENTER;
}

}  // namespace dialog
