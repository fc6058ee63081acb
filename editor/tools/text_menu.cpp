// The Text submenu.
#include "editor/shell/menus.h"
#include "editor/task/task_state.h"
#include "editor/tools/submenu_loop.h"
#include "editor/tools/submenus.h"
#include "editor/tools/text_tools.h"
#include "platform/charset/cp866_literal.h"

namespace tools {

uint16_t runTextMenu() {
    static const char* const NO_TEXT[] = {" В задаче текста нет. "_cp866, nullptr};
    static const Command COMMANDS[] = {addTextLine, selectTextLine, deleteTextLine, moveTextLine,
                                       editTextLine};
    return runSubmenu(
        {&menu::textMenu, &model::task.textCount, &model::selectedText, NO_TEXT, COMMANDS});
}

}  // namespace tools
