#include "runner/results.h"

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/farewell.h"
#include "runner/graphics_mode.h"
#include "runner/journal.h"
#include "runner/printer_check.h"
#include "runner/results_block.h"
#include "runner/roster.h"
#include "runner/task_screen.h"
#include "runner/text_append.h"
#include "runner/unprinted.h"
#include "runner/usage_log.h"

namespace runner {

namespace {

int openOutput(const RunnerConfig& config) {
    int file = openForAppend(config.output);
    if (file < 0)
        platform::dos::printConsoleText("Не могу открыть %s для вывода результатов\n"_cp866,
                                        config.output);
    return file;
}

// The block goes to the screen and to the output: a printer after its readiness test,
// another device as it is, a file whole in place of its end marker. False when the
// output could not take it (or not be opened), or the printing was dropped or failed.
bool writeBlock(Runner& run, int file, uint32_t size) {
    const bool dropped = file >= 0 &&
                         platform::dos::deviceKind(file) == platform::dos::DeviceKind::PRINTER &&
                         !awaitPrinter();
    platform::dos::write(platform::dos::HANDLE_STDOUT, run.resultsBlock, size);
    if (file < 0) return false;
    if (dropped) {
        platform::dos::close(file);  // devices too: a handle per student would run out
        return false;
    }
    return appendAndClose(file, run.config.output, run.resultsBlock, size) ==
           AppendResult::APPENDED;
}

}  // namespace

const char* formatBlock(Runner& run, int taskCount, uint32_t* size) {
    ResultLine line;
    line.personalNumber = run.student.personalNumber;
    line.studentName = run.student.studentName;
    line.mark = markFor(run.test.correctCount, run.config.markThreshold);
    line.correctCount = run.test.correctCount;
    line.manyTask = run.config.manyTask;
    line.usedSeconds = run.test.usedSeconds;
    line.date = run.test.date;
    *size = formatResultsBlock(line, &choiceEntry(run.choice, 0), taskCount, run.resultsBlock,
                               sizeof run.resultsBlock);
    return run.resultsBlock;
}

int writeResults(Runner& run, int taskCount) {
    leaveGraphics(run.screen.graphics);
    int file = openOutput(run.config);
    uint32_t size = 0;
    formatBlock(run, taskCount, &size);
    const bool kept =
        !writeBlock(run, file, size) && keepUnprinted(run.resultsBlock, size, run.config.output);
    dropJournal(run);  // the block is on the disk (appends are committed), or on the screen only
    logStudentUsage(run.usage);
    if (kept) sayKeptUnprinted();
    platform::dos::printConsoleText("%s\n", "ДО СВИДАНИЯ! .\nВсего Вам доброго !       ."_cp866);
    return awaitFarewellKey(run.config, run.attempts);
}

}  // namespace runner
