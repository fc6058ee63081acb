// The Text submenu.
#include "editor/tools/submenu_loop.h"
#include "editor/tools/submenus.h"
#include "editor/tools/text_tools.h"
#include "platform/charset/cp866_literal.h"

namespace editor::tools {

uint16_t runTextMenu(editor::task::Editor& editor) {
    static const char* const NO_TEXT[] = {" В задаче текста нет. "_cp866, nullptr};
    // runSubmenu picks the command by the menu's current item, so this order must match textMenu.
    // addTextLine stands at 0, the one item let through while the task has no text.
    static const Command COMMANDS[] = {addTextLine, selectTextLine, deleteTextLine, moveTextLine,
                                       editTextLine};
    return runSubmenu(editor, {&editor.ui.menus.textMenu, &editor.task.textCount,
                               &editor.tools.selectedText, NO_TEXT, COMMANDS});
}

}  // namespace editor::tools
