#pragma once
// The journal of the test in progress (docs/answer-journal.md): quizrun-HOST.jnl in the
// runner's current folder, HOST the PC's name, or quizrun-HOST-N.jnl when another
// runner of this PC holds that one. The runner holds it under an exclusive lock from
// start-up to its end, so that runners sharing a folder never touch each other's
// journal. It holds two records written in turn in place, each committed, so that a
// crash or a power cut at any instant leaves the last one whole: after each answer,
// every few seconds of a task, and with no test between students. A journal that
// cannot be written is said once a test; the test goes on.
#include "runner/runner.h"

namespace runner {

constexpr int16_t JOURNAL_TASK_SECONDS_STEP = 5;  // a task's seconds are journaled this often

// The library the run keeps open, as it was at start-up (taken once a run).
LibraryStamp libraryStamp(Runner& run);

// The state of the current test with positions 0 to answered - 1 answered, and back.
void recordTest(Runner& run, int answered, JournalRecord* record);
void restoreTest(Runner& run, const JournalRecord& record);

// Start-up: takes this runner's journal, the first of this PC's that no runner holds
// with a test (or damage) left in it, else the first free name. True when it holds a
// test left by a runner that ended before it was over (its record in *left); false
// with none, or when the journal was damaged (*damaged set; it stays where it is for
// keepJournalAsBad).
bool claimJournal(Runner& run, JournalRecord* left, bool* damaged);
// The journal's name, for messages.
const char* journalName(const Runner& run);
// Renames the journal the runner took at start-up to NAME.bad (replacing one of that
// name) and takes a new one; 0, or -1 when the rename failed.
int keepJournalAsBad(Runner& run);

// A new test: the journal of the tasks just drawn, no answer yet.
void startJournal(Runner& run);
// The journal of the current test with answered positions answered. When it cannot be
// written, the journal from before is removed too, as it no longer holds the test.
void saveJournal(Runner& run, int answered);
// The seconds the task after the answered ones has been on the screen; written each
// JOURNAL_TASK_SECONDS_STEP of them.
void noteTaskSeconds(Runner& run, int16_t seconds);
// A signal ends the run: the seconds of the task on the screen since the last write go
// into the journal first.
void journalBeforeHangUp(Runner& run);
// The test is over: its block was written (the journal has no test from then on), or it
// was abandoned (Esc) and nothing is written.
void dropJournal(Runner& run);
// The run ends: a journal with no test in it is removed, one with a test kept.
void releaseJournal(Runner& run);

}  // namespace runner
