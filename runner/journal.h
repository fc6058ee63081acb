#pragma once
// The journal of the test in progress: quizrun.jnl in the runner's current folder,
// rewritten after each answer so that a crash or a power cut at any instant leaves the
// previous journal or the new one, whole, and removed once the results block is
// written. A journal that cannot be written is said once a test; the test goes on.
#include "runner/journal_format.h"

namespace runner {

constexpr const char* JOURNAL_NAME = "quizrun.jnl";
constexpr const char* BAD_JOURNAL_NAME = "quizrun.jnl.bad";

// The library the run keeps open, as it was at start-up (taken once a run).
LibraryStamp libraryStamp();

// The state of the current test with positions 0 to answered - 1 answered, and back.
void recordTest(int answered, JournalRecord* record);
void restoreTest(const JournalRecord& record);

// A new test: the journal of the tasks just drawn, no answer yet.
void startJournal();
// The journal of the current test with answered positions answered. When it cannot be
// written, the journal from before is removed too, as it no longer holds the test.
void saveJournal(int answered);
// The test is over: its block was written (the journal goes only once the block is on
// the disk), or it was abandoned (Esc) and nothing is written.
void dropJournal();

}  // namespace runner
