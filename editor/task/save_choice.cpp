// The replace-or-append buttons, centred on the screen in the guard's colours.
#include "editor/task/save_choice.h"

#include <cstdio>

#include "editor/shell/menu.h"
#include "editor/shell/message_box.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"

namespace libcmd {
namespace {

char replaceTitle[32];

menu::MenuItem choiceItems[] = {
    {replaceTitle, "Записать задачу на место прочитанной из библиотеки"_cp866, "Replace"},
    {" Добавить новую "_cp866, "Добавить задачу в конец библиотеки"_cp866, "Append"},
    {},
};

menu::Menu choiceMenu{.bg = 4,
                      .border = 12,
                      .fg = 0,
                      .selBg = 2,
                      .hotFg = 14,
                      .disabledFg = 15,
                      .count = 2,
                      .vertical = 0,
                      .items = choiceItems};

}  // namespace

SaveChoice askReplaceOrAppend(int16_t taskNumber) {
    std::snprintf(replaceTitle, sizeof replaceTitle, "%s%d ", " Заменить задачу "_cp866,
                  taskNumber);
    choiceMenu.count = 2;
    choiceMenu.current = 0;
    dialog::centreMenu(choiceMenu);
    if (menu::drawMenu(choiceMenu) != 0) return SaveChoice::CANCEL;
    const uint16_t key = menu::runMenu(choiceMenu);
    if (key == bios::KEY_ESC) return SaveChoice::CANCEL;
    menu::closeMenu(choiceMenu);
    return choiceMenu.current == 0 ? SaveChoice::REPLACE : SaveChoice::APPEND;
}

}  // namespace libcmd
