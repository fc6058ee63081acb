// quizrun, the test runner: starts the machine, then runs the classroom until the
// operator ends it.
#include "platform/machine/machine.h"
#include "runner/startup.h"
#include "runner/student_loop.h"

namespace {

constexpr machine::ProgramAbout RUNNER_ABOUT = {
    "quizrun", "the test runner: timed tests from a task library for one student after another",
    "quizrun [CONFIG]\n"
    "  CONFIG  the configuration file (default QUIZCONF, looked for in the current\n"
    "          folder and then in the program's folder)\n"
    "Exit codes: 0 ended by the operator, 1 a test abandoned or out of time,\n"
    "            10 the configuration or the library cannot be used."};

}  // namespace

int main(int argc, char** argv) {
    int code = machine::start(argc, argv, RUNNER_ABOUT);
    if (code < 0) return 0;
    if (code != 0) return code;
    machine::setCloseHandler(runner::endOnClose);
    machine::exit(runner::runnerMain(argc, argv));
}
