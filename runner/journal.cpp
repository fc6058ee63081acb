#include "runner/journal.h"

#include <limits.h>
#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/dos/machine_name.h"
#include "platform/machine/machine.h"
#include "runner/choice.h"
#include "runner/config.h"
#include "runner/task_library.h"
#include "runner/task_screen.h"

namespace runner {

namespace {

using library::decodeJournalFile;
using library::encodeJournal;
using library::JOURNAL_MAX_BYTES;
using library::journalBytes;

constexpr int NAMES_MAX = 99;        // quizrun-HOST.jnl, then quizrun-HOST-2.jnl to -99
constexpr int NAME_TRIES = 3;        // a name replaced or made while it is looked at
constexpr uint32_t NAME_BYTES = 96;  // quizrun-, a 63-character PC name, -99.jnl.bad

struct Journal {
    bool stampTaken = false;
    LibraryStamp stamp;
    bool failureSaid = false;  // this test's journal could not be written, and it was said
    int file = -1;             // the journal, locked; -1 while the runner holds none
    char name[NAME_BYTES] = {};
    uint32_t sequence = 0;  // of the record written last
    uint32_t recordBytes = 0;
    bool testing = false;      // the journal holds a test
    int16_t answered = 0;      // of the test in the journal
    uint32_t randomState = 0;  // as at the last answer: the next task draws from it again
    JournalRecord record;
    uint8_t bytes[2 * JOURNAL_MAX_BYTES + 1] = {};  // one more: a longer file is no journal
};

Journal journal;

// CRC-32 of the directory's entries, read in pieces; 0 when they cannot be read.
uint32_t directoryCrc() {
    const library::TaskDirectory& directory = taskLibrary.directory;
    uLong crc = crc32(0, nullptr, 0);
    uint8_t piece[1024];
    uint32_t left = library::ENTRY_BYTES * (uint32_t(directory.taskCount) + 1);
    for (uint32_t at = directory.directoryOffset; left > 0;) {
        const uint32_t count = std::min<uint32_t>(left, sizeof piece);
        if (readLibrary(static_cast<int32_t>(at), piece, count) != static_cast<int32_t>(count))
            return 0;
        crc = crc32(crc, piece, count);
        at += count;
        left -= count;
    }
    return static_cast<uint32_t>(crc);
}

void nameJournal(int n) {
    char machine[64];
    platform::dos::machineName(machine, sizeof machine);
    if (n == 1)
        std::snprintf(journal.name, sizeof journal.name, "quizrun-%s.jnl", machine);
    else
        std::snprintf(journal.name, sizeof journal.name, "quizrun-%s-%d.jnl", machine, n);
}

// This run's record with no test.
JournalRecord& waitingRecord() {
    JournalRecord& r = journal.record;
    r.state = JournalState::WAITING;
    r.library = libraryStamp();
    r.manyTask = config.manyTask;
    r.totalTime = config.totalTime;
    r.taskTime = config.taskTime;
    return r;
}

// The record with no test of the sequence given into out; its size.
uint32_t encodeWaiting(uint32_t sequence, uint8_t* out) {
    JournalRecord& r = waitingRecord();
    r.sequence = sequence;
    return encodeJournal(r, out);
}

enum class Claim : uint8_t {
    TAKEN,     // journal.file holds the name's journal, locked
    BUSY,      // another runner holds it (or, after start-up, a test it left)
    APPEARED,  // the name was made or replaced meanwhile: look again
    FAILED,    // no journal can be written there
};

void holdJournal(int file, uint32_t sequence, uint32_t recordBytes, bool testing) {
    journal.file = file;
    journal.sequence = sequence;
    journal.recordBytes = recordBytes;
    journal.testing = testing;
}

// A new journal under the name: two records with no test written into a copy beside
// it, locked, committed and renamed to the name (over the runner's own journal with
// replace, else never over a file), the folder committed.
Claim createJournal(bool replace) {
    char copyName[PATH_MAX];
    const int copy = platform::dos::createTemporary(journal.name, copyName, sizeof copyName);
    if (copy < 0) return Claim::FAILED;
    const uint32_t size = encodeWaiting(0, journal.bytes);
    encodeWaiting(1, journal.bytes + size);
    const bool made =
        platform::dos::write(copy, journal.bytes, 2 * size) == static_cast<int32_t>(2 * size) &&
        platform::dos::commit(copy) == 0 &&
        platform::dos::tryLock(copy) != platform::dos::LockTry::BUSY;
    if (made && platform::dos::rename(copyName, journal.name, replace) == 0) {
        platform::dos::commitFolder(journal.name);
        if (journal.file >= 0) platform::dos::close(journal.file);
        holdJournal(copy, 1, size, false);
        return Claim::TAKEN;
    }
    platform::dos::close(copy);
    platform::dos::remove(copyName);
    const int there = made ? platform::dos::open(journal.name, platform::dos::OPEN_READ) : -1;
    if (there < 0) return Claim::FAILED;
    platform::dos::close(there);
    return Claim::APPEARED;
}

// The journal under the name when no other runner holds it; what it holds goes to
// journal.bytes, its size to *size.
Claim openJournal(int32_t* size) {
    const int file = platform::dos::open(journal.name, platform::dos::OPEN_READ_WRITE);
    if (file < 0) return Claim::FAILED;
    Claim claim = Claim::TAKEN;  // also in a folder without locks, as by the only runner
    if (platform::dos::tryLock(file) == platform::dos::LockTry::BUSY)
        claim = Claim::BUSY;
    else if (!platform::dos::namesFile(journal.name, file))
        claim = Claim::APPEARED;
    if (claim != Claim::TAKEN) {
        platform::dos::close(file);
        return claim;
    }
    *size = platform::dos::read(file, journal.bytes, sizeof journal.bytes);
    journal.file = file;
    return Claim::TAKEN;
}

enum class Found : uint8_t { NOTHING, TEST, DAMAGED };

// Which journals a runner takes: at start-up first one with a test left in it (or
// damaged), else any; later (the journal could not be written) only one with no test,
// as a test left is for the runner that starts next.
enum class Take : uint8_t { LEFT_TEST, ANY, NO_TEST };

// What the journal just opened holds, and whether it is taken.
Claim examineJournal(int32_t size, Take take, Found* found) {
    JournalRecord& r = journal.record;
    const bool whole = size > 0 && decodeJournalFile(journal.bytes, uint32_t(size), &r);
    *found = !whole                             ? Found::DAMAGED
             : r.state == JournalState::TESTING ? Found::TEST
                                                : Found::NOTHING;
    if ((*found != Found::NOTHING && take == Take::NO_TEST) ||
        (*found == Found::NOTHING && take == Take::LEFT_TEST)) {
        platform::dos::close(journal.file);
        journal.file = -1;
        return Claim::BUSY;
    }
    if (*found != Found::NOTHING || uint32_t(size) / 2 == journalBytes(config.manyTask)) {
        holdJournal(journal.file, whole ? r.sequence : 0, uint32_t(size) / 2,
                    *found == Found::TEST);
        return Claim::TAKEN;
    }
    return createJournal(true);  // no test, of another ManyTask: made anew
}

Claim claimName(Take take, Found* found) {
    *found = Found::NOTHING;
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        int32_t size = 0;
        Claim claim = openJournal(&size);
        if (claim == Claim::FAILED && take == Take::LEFT_TEST) return Claim::BUSY;
        if (claim == Claim::FAILED)
            claim = createJournal(false);
        else if (claim == Claim::TAKEN)
            claim = examineJournal(size, take, found);
        if (claim != Claim::APPEARED) return claim;
    }
    return Claim::BUSY;
}

// The first journal name of this PC that no other runner holds and take takes.
Found claimFirstFree(Take take) {
    Found found = Found::NOTHING;
    for (int n = 1; n <= NAMES_MAX; ++n) {
        nameJournal(n);
        const Claim claim = claimName(take, &found);
        if (claim == Claim::TAKEN || claim == Claim::FAILED) break;
    }
    return found;
}

// The record after the last one, in place of the one before it; false when it could
// not be written and committed.
bool writeRecord(JournalRecord& record) {
    record.sequence = journal.sequence + 1;
    const uint32_t size = encodeJournal(record, journal.bytes);
    assert(size == journal.recordBytes && "a journal record of another size");
    const auto at = static_cast<int32_t>(record.sequence % 2 * size);
    if (platform::dos::seek(journal.file, at, platform::dos::SEEK_FROM_START) != at ||
        platform::dos::write(journal.file, journal.bytes, size) != static_cast<int32_t>(size) ||
        platform::dos::commit(journal.file) != 0)
        return false;
    journal.sequence = record.sequence;
    return true;
}

// The journal no longer holds the test: it goes (the next write takes one anew).
void giveUpJournal() {
    platform::dos::remove(journal.name);
    platform::dos::close(journal.file);
    journal.file = -1;
    journal.testing = false;
}

// Writes the current test, answered positions answered, seconds into the next task.
bool writeTest(int answered, int16_t taskSeconds) {
    if (journal.file < 0) claimFirstFree(Take::NO_TEST);
    if (journal.file >= 0) {
        recordTest(answered, &journal.record);
        if (taskSeconds > 0) journal.record.randomState = journal.randomState;
        journal.randomState = journal.record.randomState;
        journal.record.taskSeconds = taskSeconds;
        journal.testing = true;
        journal.answered = static_cast<int16_t>(answered);
        if (writeRecord(journal.record)) return true;
        giveUpJournal();
    }
    if (!journal.failureSaid) {
        journal.failureSaid = true;
        platform::dos::printConsoleText(
            "Не удаётся записать журнал теста %s: если компьютер выключится,\nответы этого "
            "теста пропадут. Тест продолжается.\n"_cp866,
            journal.name);
    }
    return false;
}

}  // namespace

LibraryStamp libraryStamp() {
    if (!journal.stampTaken) {
        journal.stamp = {taskLibrary.directory.fileLength, directoryCrc(),
                         taskLibrary.directory.taskCount};
        journal.stampTaken = true;
    }
    return journal.stamp;
}

void recordTest(int answered, JournalRecord* record) {
    record->state = JournalState::TESTING;
    record->library = libraryStamp();
    record->manyTask = config.manyTask;
    record->totalTime = config.totalTime;
    record->taskTime = config.taskTime;
    record->student = student;
    record->date = {test.date.year, test.date.month, test.date.day};
    record->usedSeconds = test.usedSeconds;
    record->answered = static_cast<int16_t>(answered);
    record->taskSeconds = 0;
    record->randomState = randomState();
    std::copy_n(&choiceEntry(0), config.manyTask, record->entries);
}

void restoreTest(const JournalRecord& record) {
    student = record.student;
    test.date = {record.date.year, record.date.month, record.date.day, 0};
    test.usedSeconds = record.usedSeconds;
    test.taskSecondsGone = record.taskSeconds;
    test.correctCount = static_cast<int16_t>(
        std::count_if(record.entries, record.entries + record.answered,
                      [](const ChoiceEntry& entry) { return entry.outcome == OUTCOME_CORRECT; }));
    seedRandom(record.randomState);
    std::copy_n(record.entries, record.manyTask, &choiceEntry(0));
    journal.answered = record.answered;
    journal.randomState = record.randomState;
}

bool claimJournal(JournalRecord* left, bool* damaged) {
    Found found = claimFirstFree(Take::LEFT_TEST);
    if (journal.file < 0) found = claimFirstFree(Take::ANY);
    *damaged = found == Found::DAMAGED;
    if (found != Found::TEST) return false;
    *left = journal.record;
    return true;
}

const char* journalName() {
    return journal.name;
}

int keepJournalAsBad() {
    char badName[NAME_BYTES + 4];
    std::snprintf(badName, sizeof badName, "%s.bad", journal.name);
    const int renamed = platform::dos::rename(journal.name, badName, true);
    journal.testing = false;
    if (createJournal(renamed != 0) != Claim::TAKEN && journal.file >= 0) {
        platform::dos::close(journal.file);  // the next write takes a journal anew
        journal.file = -1;
    }
    return renamed;
}

void startJournal() {
    journal.failureSaid = false;
    saveJournal(0);
}

void saveJournal(int answered) {
    if (writeTest(answered, 0)) platform::machine::logEvent("journal %d", answered);
}

void noteTaskSeconds(int16_t seconds) {
    if (seconds % JOURNAL_TASK_SECONDS_STEP != 0 || !journal.testing || journal.file < 0) return;
    if (writeTest(journal.answered, seconds))
        platform::machine::logEvent("journal %d %d", journal.answered, seconds);
}

void dropJournal() {
    journal.testing = false;
    if (journal.file >= 0 && !writeRecord(waitingRecord())) giveUpJournal();
}

void releaseJournal() {
    if (journal.file < 0) return;
    if (!journal.testing) platform::dos::remove(journal.name);
    platform::dos::close(journal.file);
    journal.file = -1;
}

}  // namespace runner
