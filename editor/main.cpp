// quizsmth, the task editor.
#include "editor/shell/editor_loop.h"
#include "editor/shell/window_close.h"
#include "platform/machine/machine.h"

namespace {

// Holds the editor's about text and starts the program. A negative code from machine::start ends
// it with exit code 0 and a positive one is returned as it is; only 0 goes on to set the close
// handler and run the editor.
constexpr machine::ProgramAbout EDITOR_ABOUT = {
    "quizsmth", "the task editor: composes test tasks and keeps them in task library files",
    "quizsmth\n"
    "  Takes no arguments: the arrow keys walk the menus, Enter chooses, Esc goes back.\n"
    "  Tasks are kept in library files, quiz_lib.qzl unless another name is typed.\n"
    "Exit codes: 255 after quitting, 1 when graphics cannot be opened."};

}  // namespace

int main(int argc, char** argv) {
    const int code = machine::start(argc, argv, EDITOR_ABOUT);
    if (code < 0) return 0;
    if (code != 0) return code;
    machine::setCloseHandler(shell::closeWindow);
    shell::runEditor();
}
