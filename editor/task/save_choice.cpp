// The replace-or-append buttons, centred on the screen in the guard's colours.
#include "editor/task/save_choice.h"

#include <cstdio>

#include "platform/charset/cp866_literal.h"

namespace editor::task {

// Builds a two-button menu on the stack, lets chooseButton run it and turns the index into a
// SaveChoice: negative is cancel, 0 replace, otherwise append. The order of the items therefore
// fixes the meaning of the result.
SaveChoice askReplaceOrAppend(editor::shell::Ui& ui, int16_t taskNumber) {
    // The longest title, with -32768 as the number, takes 25 bytes with its terminator.
    char replaceTitle[32];
    std::snprintf(replaceTitle, sizeof replaceTitle, "%s%d ", " Заменить задачу "_cp866,
                  taskNumber);
    editor::shell::MenuItem choiceItems[] = {
        {replaceTitle, "Записать задачу на место прочитанной из библиотеки"_cp866, "Replace"},
        {" Добавить новую "_cp866, "Добавить задачу в конец библиотеки"_cp866, "Append"},
        {},
    };
    const int chosen = editor::shell::chooseButton(ui, choiceItems, 2);
    if (chosen < 0) return SaveChoice::CANCEL;
    return chosen == 0 ? SaveChoice::REPLACE : SaveChoice::APPEND;
}

}  // namespace editor::task
