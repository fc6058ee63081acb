/*
 * Decides at start-up whether an interrupted test goes on. offerResume claims the journal into
 * run.resumed and checks it in a fixed order: it must fit the library and the settings before
 * restoreTest loads it into run, and only then can its results be formatted and looked for among
 * those already written. What passes is put to the person at the keyboard. A test that goes on
 * keeps its journal; one turned down has it renamed or dropped.
 */
#include "runner/resume.h"

#include <algorithm>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/machine/machine.h"
#include "runner/config.h"
#include "runner/journal.h"
#include "runner/results.h"
#include "runner/task_library.h"
#include "runner/teacher_code.h"
#include "runner/unprinted.h"
#include "runner/written_block.h"

namespace runner {

namespace {

// A binary search, so taskLibrary.usable must stay in ascending order.
bool usable(const TaskLibrary& taskLibrary, int16_t task) {
    const int16_t* first = taskLibrary.usable;
    return std::binary_search(first, first + taskLibrary.usableCount, task);
}

// The library and the configuration are those the test began with.
bool matches(Runner& run, const JournalRecord& r) {
    // manyTask is compared before the entries are walked, since it sets how many of them are read.
    // A single task that is no longer usable rejects the whole journal.
    return r.library == libraryStamp(run) && r.manyTask == run.config.manyTask &&
           r.totalTime == run.config.totalTime && r.taskTime == run.config.taskTime &&
           std::all_of(r.entries, r.entries + r.manyTask, [&run](const ChoiceEntry& entry) {
               return usable(run.library, entry.taskIndex);
           });
}

// why: what follows the journal's name in the message.
void keepAsBad(Runner& run, const char* why) {
    platform::dos::printConsoleText("Журнал прерванного теста %s %s"_cp866, journalName(run), why);
    if (keepJournalAsBad(run) == 0)
        platform::dos::printConsoleText(
            "Он сохранён как %s.bad, тест начинается как обычно.\n"_cp866, journalName(run));
    else
        platform::dos::printConsoleText("Его не удалось переименовать в %s.bad.\n"_cp866,
                                        journalName(run));
}

// A test with nothing left to put whose block is already in the results (the run
// ended before it could remove the journal).
bool blockWritten(Runner& run, const JournalRecord& r) {
    // With both tasks and time left the test is unfinished, and the files need no search.
    if (r.answered < r.manyTask && r.usedSeconds < r.totalTime) return false;
    uint32_t size = 0;
    const char* block = formatBlock(run, r.answered, &size);
    // The last byte, the block's end marker, is left out of the comparison. A block waiting in the
    // unprinted file counts as written too.
    return fileHolds(run.config.output, block, size - 1) ||
           fileHolds(UNPRINTED_FILE, block, size - 1);
}

const char* rosterNote(RosterEntry entry) {
    switch (entry) {
        case RosterEntry::FOUND:
            return "";
        case RosterEntry::ADDED:
            return " (добавлен в список)"_cp866;
        case RosterEntry::TYPED:
            break;
    }
    return " (нет в списке)"_cp866;
}

// Enter: 0; Esc (with a TeacherCode, and the right code): -1; other keys ring the bell.
int askToGoOn(Runner& run, const JournalRecord& r) {
    // The total time may run out before the tasks do, so the smaller remainder counts. With 600
    // seconds in all, 500 used, 7 of 10 tasks answered, 60 seconds a task and 20 already spent on
    // the eighth: min(100, 180) - 20 = 80.
    const long timeLeft = std::min(int32_t{r.totalTime} - r.usedSeconds,
                                   int32_t{r.manyTask - r.answered} * r.taskTime) -
                          r.taskSeconds;
    platform::dos::printConsoleText("\nТест прервался, не закончившись:\n%5d.\t%s%s\n"_cp866,
                                    r.student.personalNumber, r.student.studentName,
                                    rosterNote(r.student.rosterEntry));
    platform::dos::printConsoleText("Дано ответов: %d из %d, осталось %ld сек.\n"_cp866, r.answered,
                                    r.manyTask, timeLeft);
    if (r.taskSeconds > 0)
        platform::dos::printConsoleText(
            "Задача N%d была на экране %d сек., на неё осталось %d сек.\n"_cp866, r.answered + 1,
            r.taskSeconds,
            std::min(int32_t{r.taskTime}, int32_t{r.totalTime} - r.usedSeconds) - r.taskSeconds);
    // An Esc that teacherAllowsExit turns down brings the question back.
    for (;;) {
        platform::dos::printConsoleText("%s\n", "Продолжить тест? (Enter - да, Esc - нет)"_cp866);
        uint16_t key = platform::bios::readKey();
        for (; key != platform::bios::KEY_ENTER && key != platform::bios::KEY_ESC;
             key = platform::bios::readKey())
            platform::bios::bell();
        if (key == platform::bios::KEY_ENTER) return 0;
        if (teacherAllowsExit(run.config, run.attempts))
            return -1;  // the journal goes; with a TeacherCode, on his code
    }
}

}  // namespace

int offerResume(Runner& run) {
    bool damaged = false;
    const bool left = claimJournal(run, &run.resumed, &damaged);
    if (damaged) keepAsBad(run, "повреждён.\n"_cp866);
    if (!left) return NOT_RESUMED;
    const JournalRecord& r = run.resumed;
    if (!matches(run, r)) {
        keepAsBad(run, "не подходит к библиотеке задач\nили к настройкам QUIZCONF.\n"_cp866);
        return NOT_RESUMED;
    }
    // Must come before blockWritten: formatBlock is given only run and the count of answers, so
    // the student and the totals have to be in run by then.
    restoreTest(run, r);
    if (blockWritten(run, r)) {
        dropJournal(run);
        platform::dos::printConsoleText("%s\n", "Результаты прерванного теста уже записаны."_cp866);
        return NOT_RESUMED;
    }
    if (askToGoOn(run, r) == 0) {
        platform::machine::logEvent("resume %d %d", r.answered, r.taskSeconds);
        // A position counted from 0, so it stays apart from the negative codes. It can equal
        // manyTask when the results were not yet written; putTasks then puts nothing and the
        // results follow at once.
        return r.answered;
    }
    dropJournal(run);
    return RESUME_REFUSED;
}

}  // namespace runner
