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

struct StudentLoop {
    int closeExitCode = 0;  // what Esc at the prompt now waiting would end with
};

StudentLoop loop;

// Puts the drawn tasks one by one from *position on: 0 when all were answered, 1 when
// the total time ran out, -1 when the test was abandoned. position gets the number of
// tasks put.
int putTasks(int* position) {
    int result = 0;
    while (*position < config.manyTask && result == 0) {
        if (test.usedSeconds >= config.totalTime) {
            leaveGraphics(runGraphics);
            platform::dos::printConsoleText(
                "За %d секунд, отпущенных на %d задач, Вы успели решить только %d\n"_cp866,
                config.totalTime, config.manyTask, *position - 1);
            return 1;
        }
        LoadedTask task = loadTask(*position);
        if (task.result == LoadResult::LOADED) {
            result = runTask(platform::memory::blockAddress(task.block), task.size, *position);
            platform::memory::freeBlockWithoutProbe(task.block);
            ++*position;
        } else if (task.result == LoadResult::BROKEN || askAnotherVariant(*position) < 0) {
            result = -1;
        } else {
            saveJournal(*position);  // the tasks from here on were drawn anew
        }
    }
    return result;
}

// A new student's test: the tasks drawn, nothing counted yet, the day noted, the
// journal begun.
void startTest() {
    chooseTasks(0);
    test.correctCount = 0;
    test.usedSeconds = 0;
    test.taskSecondsGone = 0;
    test.date = platform::dos::getDate();
    startJournal();
}

int serveStudents() {
    if (teacherCodeSet()) platform::machine::enterKiosk();
    loop.closeExitCode = 1;  // a close at the question keeps the journal for the next start
    int position = offerResume();
    if (position == RESUME_REFUSED) return 1;
    for (;;) {
        if (position == NOT_RESUMED) {
            loop.closeExitCode = 0;
            if (identifyStudent() < 0) {
                if (teacherAllowsExit()) return 0;
                continue;
            }
            startTest();
            position = 0;
        }
        loop.closeExitCode = 1;
        int result = putTasks(&position);
        if (result < 0) {
            dropJournal();
            return 1;
        }
        loop.closeExitCode = result != 0 ? 1 : 0;
        if (writeResults(position) != 0) return loop.closeExitCode;
        position = NOT_RESUMED;
    }
}

}  // namespace

int runStudents() {
    const int code = serveStudents();
    releaseJournal();
    return code;
}

void endOnClose() {
    if (!teacherCodeSet()) {
        releaseJournal();
        platform::machine::exit(loop.closeExitCode);
    }
    platform::bios::storeKey(
        platform::bios::KEY_ESC);  // the prompt or the task waiting asks for the code
}

}  // namespace runner
