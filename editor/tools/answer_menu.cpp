// The Frames submenu (answerMenu).
#include "editor/tools/frame_tools.h"
#include "editor/tools/submenu_loop.h"
#include "editor/tools/submenus.h"
#include "platform/charset/cp866_literal.h"

namespace editor::tools {

// Runs the answer-frame menu through the shared submenu loop and returns that loop's result. The
// frame count and the selected index go in as pointers, so changes the commands make to either are
// visible through them.
uint16_t runAnswerMenu(editor::task::Editor& editor) {
    static const char* const NO_FRAMES[] = {"Поля ответов не введены."_cp866, nullptr};
    static const Command COMMANDS[] = {addFrame,  selectFrame, deleteFrame,
                                       moveFrame, resizeFrame, markCorrectFrame};
    return runSubmenu(editor, {&editor.ui.menus.answerMenu, &editor.task.frameCount,
                               &editor.tools.selectedFrame, NO_FRAMES, COMMANDS});
}

}  // namespace editor::tools
