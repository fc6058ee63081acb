/*
 * Saves the state of the running test to disk and puts it back. recordTest gathers it from the
 * choice table, config, student and test, and saveJournal encodes that record and replaces the
 * file through a copy. startJournal belongs after the tasks are drawn, since it saves the table as
 * it stands. The record and the byte buffer are static and reused by every save.
 */
#include "runner/journal.h"

#include <zlib.h>

#include <algorithm>

#include "library/file_replacement.h"
#include "library/raw_file.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/machine/machine.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/task_library.h"
#include "runner/test_screen.h"

namespace runner {

namespace {

struct Journal {
    bool stampTaken = false;
    LibraryStamp stamp;
    bool failureSaid = false;  // this test's journal could not be written, and it was said
    JournalRecord record;
    uint8_t bytes[JOURNAL_MAX_BYTES] = {};
};

Journal journal;

// CRC-32 of the directory's entries, read in pieces; 0 when they cannot be read.
uint32_t directoryCrc() {
    const library::TaskDirectory& directory = taskLibrary.directory;
    uLong crc = crc32(0, nullptr, 0);
    uint8_t piece[1024];
    // Covers one entry more than there are tasks: 3 tasks mean 4 entries.
    uint32_t left = library::ENTRY_BYTES * (uint32_t(directory.taskCount) + 1);
    for (uint32_t at = directory.directoryOffset; left > 0;) {
        // Pieces of at most 1024 bytes keep the buffer small; 2500 bytes are read as 1024, 1024
        // and 452.
        const uint32_t count = std::min<uint32_t>(left, sizeof piece);
        if (readLibrary(static_cast<int32_t>(at), piece, count) != static_cast<int32_t>(count))
            return 0;
        crc = crc32(crc, piece, count);
        at += count;
        left -= count;
    }
    return static_cast<uint32_t>(crc);
}

bool writeJournalFile(uint32_t size) {
    library::FileReplacement copy;
    if (library::beginReplacement(JOURNAL_NAME, &copy) != 0) return false;
    // A failed write does not return early: finishReplacement has to be told of it to conclude the
    // replacement that was begun.
    const bool written = library::writeExact(copy.copy, journal.bytes, size);
    return library::finishReplacement(&copy, written, true) != library::Replaced::NOT_DONE;
}

}  // namespace

LibraryStamp libraryStamp() {
    // Taken on first use and then kept, so the directory is not read again after each answer and
    // all journals of a run carry the same stamp.
    if (!journal.stampTaken) {
        journal.stamp = {taskLibrary.directory.fileLength, directoryCrc(),
                         taskLibrary.directory.taskCount};
        journal.stampTaken = true;
    }
    return journal.stamp;
}

void recordTest(int answered, JournalRecord* record) {
    record->library = libraryStamp();
    record->manyTask = config.manyTask;
    record->totalTime = config.totalTime;
    record->taskTime = config.taskTime;
    record->student = student;
    record->date = test.date;
    record->usedSeconds = test.usedSeconds;
    record->answered = static_cast<int16_t>(answered);
    record->randomState = randomState();
    std::copy_n(&choiceEntry(0), config.manyTask, record->entries);
}

// The task count and time limits are not put back into config. The table has room for
// config.manyTask entries, so the record must not hold more than that.
void restoreTest(const JournalRecord& record) {
    student = record.student;
    test.date = record.date;
    test.usedSeconds = record.usedSeconds;
    // The number of correct answers is not stored but counted from the answered entries; outcomes
    // 0xFF, 2, 0xFF give 2.
    test.correctCount = static_cast<int16_t>(
        std::count_if(record.entries, record.entries + record.answered,
                      [](const ChoiceEntry& entry) { return entry.outcome == OUTCOME_CORRECT; }));
    // The generator goes on from where it stood, so later draws are those the uninterrupted test
    // would have made.
    seedRandom(record.randomState);
    std::copy_n(record.entries, record.manyTask, &choiceEntry(0));
}

void startJournal() {
    // Cleared before the first save, so that a failure in that save is already reported for the
    // new test.
    journal.failureSaid = false;
    saveJournal(0);
}

void saveJournal(int answered) {
    recordTest(answered, &journal.record);
    if (writeJournalFile(encodeJournal(journal.record, journal.bytes))) {
        platform::machine::logEvent("journal %d", answered);
        return;
    }
    platform::dos::remove(JOURNAL_NAME);
    // Later failures in the same test still remove the old file but print nothing.
    if (journal.failureSaid) return;
    journal.failureSaid = true;
    platform::dos::printConsoleText(
        "Не удаётся записать журнал теста %s: если компьютер выключится,\nответы этого теста "
        "пропадут. Тест продолжается.\n"_cp866,
        JOURNAL_NAME);
}

void dropJournal() {
    platform::dos::remove(JOURNAL_NAME);
}

}  // namespace runner
