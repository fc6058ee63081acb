// quizrun, the test runner: starts the machine, then runs the classroom until the
// operator ends it.
#include "command_line/language.h"
#include "command_line/options.h"
#include "platform/boot/boot.h"
#include "platform/machine/machine.h"
#include "runner/config.h"
#include "runner/journal.h"
#include "runner/runner.h"
#include "runner/startup.h"
#include "runner/student_loop.h"
#include "runner/teacher_code_setting.h"

namespace {

constexpr command_line::ProgramHelp RUNNER_HELP = {
    "quizrun",
    {"CONFIG", "The test runner: timed tests from a task library for one student after another.",
     "  CONFIG        the configuration file, QUIZCONF when none is named; looked for\n"
     "                in the current folder, then in the program's folder, then in\n"
     "                /etc/quiz\n"
     "  --set-teacher-code [CONFIG]  read the teacher's code twice from standard\n"
     "                input and store it hashed in the configuration the runner reads:\n"
     "                ending the runner then asks for it\n",
     "",
     "Exit status: 0 ended by the operator, 1 a test abandoned or cut short by the\n"
     "total time, 2 an option or a QUIZ_* setting refused, 10 the configuration or\n"
     "the library cannot be used.\n"},
    {"КОНФИГУРАЦИЯ",
     "Программа проведения тестов: задачи из библиотеки на время, ученик за учеником.",
     "  КОНФИГУРАЦИЯ  файл конфигурации, QUIZCONF, если другой не назван; ищется\n"
     "                в текущей папке, затем в папке программы, затем в /etc/quiz\n"
     "  --set-teacher-code [КОНФИГУРАЦИЯ]  прочитать код учителя дважды со\n"
     "                стандартного ввода и записать его хэш в конфигурацию, которую\n"
     "                читает программа: завершение работы спросит его\n",
     "",
     "Коды возврата: 0 — работу завершил оператор, 1 — тест прерван или общее время\n"
     "вышло, 2 — отвергнут параметр или настройка QUIZ_*, 10 — конфигурацию или\n"
     "библиотеку нельзя использовать.\n"},
    runner::SET_TEACHER_CODE};

// The configuration named beside the options, or QUIZCONF.
const char* configArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') return argv[i];
    return runner::DEFAULT_CONFIG_NAME;
}

// The runner's record, for the whole run: the machine's close and hang-up handlers,
// which take no argument, reach it here.
runner::Runner running;

}  // namespace

int main(int argc, char** argv) {
    int code = command_line::handleOptions(argc, argv, RUNNER_HELP);
    if (code == command_line::OWN_OPTION)
        return runner::setTeacherCode(
            command_line::messageLanguage() == command_line::Language::RUSSIAN,
            configArgument(argc, argv));
    if (code != command_line::GO_ON) return code;
    code = platform::boot::start("quizrun");
    if (code != 0) return code;
    platform::machine::setCloseHandler([] { runner::endOnClose(running); });
    // A signal still ends the runner as by the signal itself, the journal up to date first.
    platform::machine::setHangUpHandler([] {
        runner::journalBeforeHangUp(running);
        platform::machine::endBySignal();
    });
    platform::machine::exit(runner::runnerMain(running, argc, argv));
}
