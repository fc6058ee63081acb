// The replace-or-append buttons, centred on the screen in the guard's colours.
#include "editor/task/save_choice.h"

#include <cstdio>

#include "editor/shell/menu.h"
#include "editor/shell/message_box.h"
#include "platform/charset/cp866_literal.h"

namespace libcmd {
namespace {

char replaceTitle[32];

menu::MenuItem choiceItems[] = {
    {replaceTitle, "Записать задачу на место прочитанной из библиотеки"_cp866, "Replace"},
    {" Добавить новую "_cp866, "Добавить задачу в конец библиотеки"_cp866, "Append"},
    {},
};

}  // namespace

SaveChoice askReplaceOrAppend(int16_t taskNumber) {
    std::snprintf(replaceTitle, sizeof replaceTitle, "%s%d ", " Заменить задачу "_cp866,
                  taskNumber);
    const int chosen = dialog::chooseButton(choiceItems, 2);
    if (chosen < 0) return SaveChoice::CANCEL;
    return chosen == 0 ? SaveChoice::REPLACE : SaveChoice::APPEND;
}

}  // namespace libcmd
