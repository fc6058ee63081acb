// quizsmth, the task editor.
#include "command_line/options.h"
#include "editor/editor_loop.h"
#include "editor/task/window_close.h"
#include "platform/boot/boot.h"
#include "platform/machine/machine.h"

namespace {

// Starts the editor in a fixed order: options, platform, handlers, menu loop. Each of the first
// two can end the program with its own code before the next one begins. The handlers are set
// before runEditor because that call never returns. The Editor record is shared by the loop and
// both handlers.
constexpr command_line::ProgramHelp EDITOR_HELP = {
    "quizsmth",
    {"", "The task editor: composes test tasks and keeps them in task library files.", "",
     "The arrow keys walk the menus, Enter chooses, Esc goes back. Tasks are kept in\n"
     "library files, quiz_lib.qzl unless another name is typed.\n",
     "Exit status: 255 after quitting, 1 when graphics cannot be opened, 2 an option\n"
     "or a QUIZ_* setting refused.\n"},
    {"", "Редактор задач: составляет тестовые задачи и хранит их в библиотеках задач.", "",
     "Стрелки ведут по меню, Enter выбирает, Esc возвращает назад. Задачи хранятся\n"
     "в файлах библиотек, quiz_lib.qzl, если не набрано другое имя.\n",
     "Коды возврата: 255 — после выхода, 1 — графику не удалось открыть,\n"
     "2 — отвергнут параметр или настройка QUIZ_*.\n"}};

// The editor's record, for the whole run: the machine's close and hang-up handlers,
// which take no argument, reach it here.
editor::task::Editor running;

}  // namespace

int main(int argc, char** argv) {
    int code = command_line::handleOptions(argc, argv, EDITOR_HELP);
    // EDITOR_HELP names no option of its own, so what is returned here is 0 after the help or the
    // version, or EXIT_REFUSED.
    if (code != command_line::GO_ON) return code;
    code = platform::boot::start("quizsmth");
    if (code != 0) return code;
    // The lambda captures nothing and reaches the record by name, which is why the record stands
    // at namespace scope.
    platform::machine::setCloseHandler([] { editor::task::closeWindow(running); });
    platform::machine::setHangUpHandler([] { editor::task::closeWindow(running); });
    editor::runEditor(running);
}
