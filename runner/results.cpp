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

constexpr int MAX_CELLS = 8191;  // the most tasks a library holds

struct ResultsOutput {
    char block[resultsBlockCapacity(MAX_CELLS)] = {};
};

ResultsOutput results;

int openOutput() {
    int file = openForAppend(config.output);
    if (file < 0)
        platform::dos::printConsoleText("Не могу открыть %s для вывода результатов\n"_cp866,
                                        config.output);
    return file;
}

// The block goes to the screen and to the output: a printer after its readiness test,
// another device as it is, a file whole in place of its end marker. False when the
// output could not take it (or not be opened), or the printing was dropped or failed.
bool writeBlock(int file, uint32_t size) {
    const bool dropped = file >= 0 &&
                         platform::dos::deviceKind(file) == platform::dos::DeviceKind::PRINTER &&
                         !awaitPrinter();
    platform::dos::write(platform::dos::HANDLE_STDOUT, results.block, size);
    if (file < 0) return false;
    if (dropped) {
        platform::dos::close(file);  // devices too: a handle per student would run out
        return false;
    }
    return appendAndClose(file, config.output, results.block, size) == AppendResult::APPENDED;
}

}  // namespace

const char* formatBlock(int taskCount, uint32_t* size) {
    ResultLine line;
    line.personalNumber = student.personalNumber;
    line.studentName = student.studentName;
    line.mark = markFor(test.correctCount, config.markThreshold);
    line.correctCount = test.correctCount;
    line.manyTask = config.manyTask;
    line.usedSeconds = test.usedSeconds;
    line.date = test.date;
    *size =
        formatResultsBlock(line, &choiceEntry(0), taskCount, results.block, sizeof results.block);
    return results.block;
}

int writeResults(int taskCount) {
    leaveGraphics(runGraphics);
    int file = openOutput();
    uint32_t size = 0;
    formatBlock(taskCount, &size);
    const bool kept = !writeBlock(file, size) && keepUnprinted(results.block, size, config.output);
    dropJournal();  // the block is on the disk (appends are committed), or on the screen only
    logStudentUsage();
    if (kept) sayKeptUnprinted();
    platform::dos::printConsoleText("%s\n", "ДО СВИДАНИЯ! .\nВсего Вам доброго !       ."_cp866);
    return awaitFarewellKey();
}

}  // namespace runner
