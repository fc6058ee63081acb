#include "runner/student_loop.h"

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/datetime.h"
#include "platform/machine/machine.h"
#include "platform/memory/blocks.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/graphics_mode.h"
#include "runner/journal.h"
#include "runner/results.h"
#include "runner/resume.h"
#include "runner/roster.h"
#include "runner/task_screen.h"
#include "runner/teacher_code.h"

namespace runner {

namespace {

// Puts the drawn tasks one by one from *position on: 0 when all were answered, 1 when
// the total time ran out, -1 when the test was abandoned. position gets the number of
// tasks put.
int putTasks(Runner& run, int* position) {
    int result = 0;
    while (*position < run.config.manyTask && result == 0) {
        if (run.test.usedSeconds >= run.config.totalTime) {
            leaveGraphics(run.screen.graphics);
            platform::dos::printConsoleText(
                "За %d секунд, отпущенных на %d задач, Вы успели решить только %d\n"_cp866,
                run.config.totalTime, run.config.manyTask, *position - 1);
            return 1;
        }
        LoadedTask task = loadTask(run, *position);
        if (task.result == LoadResult::LOADED) {
            result = runTask(run, platform::memory::blockAddress(task.block), task.size, *position);
            platform::memory::freeBlockWithoutProbe(task.block);
            ++*position;
        } else if (task.result == LoadResult::BROKEN || askAnotherVariant(run, *position) < 0) {
            result = -1;
        } else {
            saveJournal(run, *position);  // the tasks from here on were drawn anew
        }
    }
    return result;
}

// A new student's test: the tasks drawn, nothing counted yet, the day noted, the
// journal begun.
void startTest(Runner& run) {
    chooseTasks(run.choice, run.library, 0);
    run.test.correctCount = 0;
    run.test.usedSeconds = 0;
    run.test.taskSecondsGone = 0;
    run.test.date = platform::dos::getDate();
    startJournal(run);
}

int serveStudents(Runner& run) {
    if (teacherCodeSet(run.config)) platform::machine::enterKiosk();
    run.closeExitCode = 1;  // a close at the question keeps the journal for the next start
    int position = offerResume(run);
    if (position == RESUME_REFUSED) return 1;
    for (;;) {
        if (position == NOT_RESUMED) {
            run.closeExitCode = 0;
            if (identifyStudent(run.student, run.config) < 0) {
                if (teacherAllowsExit(run.config, run.attempts)) return 0;
                continue;
            }
            startTest(run);
            position = 0;
        }
        run.closeExitCode = 1;
        int result = putTasks(run, &position);
        if (result < 0) {
            dropJournal(run);
            return 1;
        }
        run.closeExitCode = result != 0 ? 1 : 0;
        if (writeResults(run, position) != 0) return run.closeExitCode;
        position = NOT_RESUMED;
    }
}

}  // namespace

int runStudents(Runner& run) {
    const int code = serveStudents(run);
    releaseJournal(run);
    return code;
}

void endOnClose(Runner& run) {
    if (!teacherCodeSet(run.config)) {
        releaseJournal(run);
        platform::machine::exit(run.closeExitCode);
    }
    platform::bios::storeKey(
        platform::bios::KEY_ESC);  // the prompt or the task waiting asks for the code
}

}  // namespace runner
