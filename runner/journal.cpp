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

namespace runner {

namespace {

using library::decodeJournalFile;
using library::encodeJournal;
using library::journalBytes;

constexpr int NAMES_MAX = 99;  // quizrun-HOST.jnl, then quizrun-HOST-2.jnl to -99
constexpr int NAME_TRIES = 3;  // a name replaced or made while it is looked at

// CRC-32 of the directory's entries, read in pieces; 0 when they cannot be read.
uint32_t directoryCrc(Runner& run) {
    const library::TaskDirectory& directory = run.library.directory;
    uLong crc = crc32(0, nullptr, 0);
    uint8_t piece[1024];
    uint32_t left = library::ENTRY_BYTES * (uint32_t(directory.taskCount) + 1);
    for (uint32_t at = directory.directoryOffset; left > 0;) {
        const uint32_t count = std::min<uint32_t>(left, sizeof piece);
        if (readLibrary(run.library, static_cast<int32_t>(at), piece, count) !=
            static_cast<int32_t>(count))
            return 0;
        crc = crc32(crc, piece, count);
        at += count;
        left -= count;
    }
    return static_cast<uint32_t>(crc);
}

void nameJournal(Runner& run, int n) {
    char machine[64];
    platform::dos::machineName(machine, sizeof machine);
    if (n == 1)
        std::snprintf(run.journal.name, sizeof run.journal.name, "quizrun-%s.jnl", machine);
    else
        std::snprintf(run.journal.name, sizeof run.journal.name, "quizrun-%s-%d.jnl", machine, n);
}

// This run's record with no run.test.
JournalRecord& waitingRecord(Runner& run) {
    JournalRecord& r = run.journal.record;
    r.state = JournalState::WAITING;
    r.library = libraryStamp(run);
    r.manyTask = run.config.manyTask;
    r.totalTime = run.config.totalTime;
    r.taskTime = run.config.taskTime;
    return r;
}

// The record with no test of the sequence given into out; its size.
uint32_t encodeWaiting(Runner& run, uint32_t sequence, uint8_t* out) {
    JournalRecord& r = waitingRecord(run);
    r.sequence = sequence;
    return encodeJournal(r, out);
}

enum class Claim : uint8_t {
    TAKEN,     // run.journal.file holds the name's journal, locked
    BUSY,      // another runner holds it (or, after start-up, a test it left)
    APPEARED,  // the name was made or replaced meanwhile: look again
    FAILED,    // no journal can be written there
};

void holdJournal(Runner& run, int file, uint32_t sequence, uint32_t recordBytes, bool testing) {
    run.journal.file = file;
    run.journal.sequence = sequence;
    run.journal.recordBytes = recordBytes;
    run.journal.testing = testing;
}

// A new journal under the name: two records with no test written into a copy beside
// it, locked, committed and renamed to the name (over the runner's own journal with
// replace, else never over a file), the folder committed.
Claim createJournal(Runner& run, bool replace) {
    char copyName[PATH_MAX];
    const int copy = platform::dos::createTemporary(run.journal.name, copyName, sizeof copyName);
    if (copy < 0) return Claim::FAILED;
    const uint32_t size = encodeWaiting(run, 0, run.journal.bytes);
    encodeWaiting(run, 1, run.journal.bytes + size);
    const bool made =
        platform::dos::write(copy, run.journal.bytes, 2 * size) == static_cast<int32_t>(2 * size) &&
        platform::dos::commit(copy) == 0 &&
        platform::dos::tryLock(copy) != platform::dos::LockTry::BUSY;
    if (made && platform::dos::rename(copyName, run.journal.name, replace) == 0) {
        platform::dos::commitFolder(run.journal.name);
        if (run.journal.file >= 0) platform::dos::close(run.journal.file);
        holdJournal(run, copy, 1, size, false);
        return Claim::TAKEN;
    }
    platform::dos::close(copy);
    platform::dos::remove(copyName);
    const int there = made ? platform::dos::open(run.journal.name, platform::dos::OPEN_READ) : -1;
    if (there < 0) return Claim::FAILED;
    platform::dos::close(there);
    return Claim::APPEARED;
}

// The journal under the name when no other runner holds it; what it holds goes to
// run.journal.bytes, its size to *size.
Claim openJournal(Runner& run, int32_t* size) {
    const int file = platform::dos::open(run.journal.name, platform::dos::OPEN_READ_WRITE);
    if (file < 0) return Claim::FAILED;
    Claim claim = Claim::TAKEN;  // also in a folder without locks, as by the only runner
    if (platform::dos::tryLock(file) == platform::dos::LockTry::BUSY)
        claim = Claim::BUSY;
    else if (!platform::dos::namesFile(run.journal.name, file))
        claim = Claim::APPEARED;
    if (claim != Claim::TAKEN) {
        platform::dos::close(file);
        return claim;
    }
    *size = platform::dos::read(file, run.journal.bytes, sizeof run.journal.bytes);
    run.journal.file = file;
    return Claim::TAKEN;
}

enum class Found : uint8_t { NOTHING, TEST, DAMAGED };

// Which journals a runner takes: at start-up first one with a test left in it (or
// damaged), else any; later (the journal could not be written) only one with no test,
// as a test left is for the runner that starts next.
enum class Take : uint8_t { LEFT_TEST, ANY, NO_TEST };

// What the journal just opened holds, and whether it is taken.
Claim examineJournal(Runner& run, int32_t size, Take take, Found* found) {
    JournalRecord& r = run.journal.record;
    const bool whole = size > 0 && decodeJournalFile(run.journal.bytes, uint32_t(size), &r);
    *found = !whole                             ? Found::DAMAGED
             : r.state == JournalState::TESTING ? Found::TEST
                                                : Found::NOTHING;
    if ((*found != Found::NOTHING && take == Take::NO_TEST) ||
        (*found == Found::NOTHING && take == Take::LEFT_TEST)) {
        platform::dos::close(run.journal.file);
        run.journal.file = -1;
        return Claim::BUSY;
    }
    if (*found != Found::NOTHING || uint32_t(size) / 2 == journalBytes(run.config.manyTask)) {
        holdJournal(run, run.journal.file, whole ? r.sequence : 0, uint32_t(size) / 2,
                    *found == Found::TEST);
        return Claim::TAKEN;
    }
    return createJournal(run, true);  // no test, of another ManyTask: made anew
}

Claim claimName(Runner& run, Take take, Found* found) {
    *found = Found::NOTHING;
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        int32_t size = 0;
        Claim claim = openJournal(run, &size);
        if (claim == Claim::FAILED && take == Take::LEFT_TEST) return Claim::BUSY;
        if (claim == Claim::FAILED)
            claim = createJournal(run, false);
        else if (claim == Claim::TAKEN)
            claim = examineJournal(run, size, take, found);
        if (claim != Claim::APPEARED) return claim;
    }
    return Claim::BUSY;
}

// The first journal name of this PC that no other runner holds and take takes.
Found claimFirstFree(Runner& run, Take take) {
    Found found = Found::NOTHING;
    for (int n = 1; n <= NAMES_MAX; ++n) {
        nameJournal(run, n);
        const Claim claim = claimName(run, take, &found);
        if (claim == Claim::TAKEN || claim == Claim::FAILED) break;
    }
    return found;
}

// The record after the last one, in place of the one before it; false when it could
// not be written and committed.
bool writeRecord(Runner& run, JournalRecord& record) {
    record.sequence = run.journal.sequence + 1;
    const uint32_t size = encodeJournal(record, run.journal.bytes);
    assert(size == run.journal.recordBytes && "a journal record of another size");
    const auto at = static_cast<int32_t>(record.sequence % 2 * size);
    if (platform::dos::seek(run.journal.file, at, platform::dos::SEEK_FROM_START) != at ||
        platform::dos::write(run.journal.file, run.journal.bytes, size) !=
            static_cast<int32_t>(size) ||
        platform::dos::commit(run.journal.file) != 0)
        return false;
    run.journal.sequence = record.sequence;
    return true;
}

// The journal no longer holds the test: it goes (the next write takes one anew).
void giveUpJournal(Runner& run) {
    platform::dos::remove(run.journal.name);
    platform::dos::close(run.journal.file);
    run.journal.file = -1;
    run.journal.testing = false;
}

// Writes the current test, answered positions answered, seconds into the next task.
bool writeTest(Runner& run, int answered, int16_t taskSeconds) {
    if (run.journal.file < 0) claimFirstFree(run, Take::NO_TEST);
    if (run.journal.file >= 0) {
        recordTest(run, answered, &run.journal.record);
        if (taskSeconds > 0) run.journal.record.randomState = run.journal.randomState;
        run.journal.randomState = run.journal.record.randomState;
        run.journal.record.taskSeconds = taskSeconds;
        run.journal.testing = true;
        run.journal.answered = static_cast<int16_t>(answered);
        if (writeRecord(run, run.journal.record)) return true;
        giveUpJournal(run);
    }
    if (!run.journal.failureSaid) {
        run.journal.failureSaid = true;
        platform::dos::printConsoleText(
            "Не удаётся записать журнал теста %s: если компьютер выключится,\nответы этого "
            "теста пропадут. Тест продолжается.\n"_cp866,
            run.journal.name);
    }
    return false;
}

}  // namespace

LibraryStamp libraryStamp(Runner& run) {
    if (!run.journal.stampTaken) {
        run.journal.stamp = {run.library.directory.fileLength, directoryCrc(run),
                             run.library.directory.taskCount};
        run.journal.stampTaken = true;
    }
    return run.journal.stamp;
}

void recordTest(Runner& run, int answered, JournalRecord* record) {
    record->state = JournalState::TESTING;
    record->library = libraryStamp(run);
    record->manyTask = run.config.manyTask;
    record->totalTime = run.config.totalTime;
    record->taskTime = run.config.taskTime;
    record->student = run.student;
    record->date = {run.test.date.year, run.test.date.month, run.test.date.day};
    record->usedSeconds = run.test.usedSeconds;
    record->answered = static_cast<int16_t>(answered);
    record->taskSeconds = 0;
    record->randomState = randomState(run.choice);
    std::copy_n(&choiceEntry(run.choice, 0), run.config.manyTask, record->entries);
}

void restoreTest(Runner& run, const JournalRecord& record) {
    run.student = record.student;
    run.test.date = {record.date.year, record.date.month, record.date.day, 0};
    run.test.usedSeconds = record.usedSeconds;
    run.test.taskSecondsGone = record.taskSeconds;
    run.test.correctCount = static_cast<int16_t>(
        std::count_if(record.entries, record.entries + record.answered,
                      [](const ChoiceEntry& entry) { return entry.outcome == OUTCOME_CORRECT; }));
    seedRandom(run.choice, record.randomState);
    std::copy_n(record.entries, record.manyTask, &choiceEntry(run.choice, 0));
    run.journal.answered = record.answered;
    run.journal.randomState = record.randomState;
}

bool claimJournal(Runner& run, JournalRecord* left, bool* damaged) {
    Found found = claimFirstFree(run, Take::LEFT_TEST);
    if (run.journal.file < 0) found = claimFirstFree(run, Take::ANY);
    *damaged = found == Found::DAMAGED;
    if (found != Found::TEST) return false;
    *left = run.journal.record;
    return true;
}

const char* journalName(const Runner& run) {
    return run.journal.name;
}

int keepJournalAsBad(Runner& run) {
    char badName[JOURNAL_NAME_BYTES + 4];
    std::snprintf(badName, sizeof badName, "%s.bad", run.journal.name);
    const int renamed = platform::dos::rename(run.journal.name, badName, true);
    run.journal.testing = false;
    if (createJournal(run, renamed != 0) != Claim::TAKEN && run.journal.file >= 0) {
        platform::dos::close(run.journal.file);  // the next write takes a journal anew
        run.journal.file = -1;
    }
    return renamed;
}

void startJournal(Runner& run) {
    run.journal.failureSaid = false;
    saveJournal(run, 0);
}

void saveJournal(Runner& run, int answered) {
    run.journal.taskSecondsSeen = run.journal.taskSecondsWritten = 0;
    if (writeTest(run, answered, 0)) platform::machine::logEvent("journal %d", answered);
}

namespace {

void writeTaskSeconds(Runner& run, int16_t seconds) {
    if (!run.journal.testing || run.journal.file < 0) return;
    run.journal.taskSecondsWritten = seconds;
    if (writeTest(run, run.journal.answered, seconds))
        platform::machine::logEvent("journal %d %d", run.journal.answered, seconds);
}

}  // namespace

void noteTaskSeconds(Runner& run, int16_t seconds) {
    run.journal.taskSecondsSeen = seconds;
    if (seconds % JOURNAL_TASK_SECONDS_STEP == 0) writeTaskSeconds(run, seconds);
}

void journalBeforeHangUp(Runner& run) {
    if (run.journal.taskSecondsSeen > run.journal.taskSecondsWritten)
        writeTaskSeconds(run, run.journal.taskSecondsSeen);
}

void dropJournal(Runner& run) {
    run.journal.testing = false;
    if (run.journal.file >= 0 && !writeRecord(run, waitingRecord(run))) giveUpJournal(run);
}

void releaseJournal(Runner& run) {
    if (run.journal.file < 0) return;
    if (!run.journal.testing) platform::dos::remove(run.journal.name);
    platform::dos::close(run.journal.file);
    run.journal.file = -1;
}

}  // namespace runner
