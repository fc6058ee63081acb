#pragma once
// A classroom whose tests are killed and resumed: three of four two-frame tasks for a
// student of the roster, each answered by keys of its own (right, wrong, after moving
// the outline), and the keys that finish a killed session from what its folder holds.
#include <string>

#include "library/journal_format.h"

namespace tests_runner {

// The library, QUIZCONF (ManyTask 3, no verdict) and the roster in folder.
void makeClassroom(const std::string& folder);

// Student 12 found in the roster and confirmed.
std::string identification();
// The keys of the answer to task position p (0 to 2); each starts with a wait, so the
// seconds are the same however the task was reached: gone seconds shorter when the task
// was on the screen that long before a kill (the second task's 5 seconds are journaled).
std::string answer(int p, int gone = 0);
// Identification, the three answers, Esc at the farewell.
std::string wholeSession();

// The path of the journal a runner of this PC keeps in folder: quizrun-HOST.jnl for the
// first runner, quizrun-HOST-N.jnl for the N-th at once.
std::string journalPath(const std::string& folder, int n = 1);
// The record that counts in the journal at path; false when there is none or neither
// of its records is whole.
bool journalWhole(const std::string& path, library::JournalRecord* record);
// The same for the journal of folder's first runner, and true only when it holds a test.
bool journalIn(const std::string& folder, library::JournalRecord* record);
// Results blocks in folder's out.res.
int blocksIn(const std::string& folder);

// What the next run in folder is given after a kill: Enter at the question and the
// answers still missing (the first one for the time it has left), the whole session when the test
// left nothing, Esc at the number prompt when its block was written (the journal may still be
// there).
std::string finishing(const std::string& folder);

}  // namespace tests_runner
