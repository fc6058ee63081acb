#pragma once
// A classroom whose tests are killed and resumed: three of four two-frame tasks for a
// student of the roster, each answered by keys of its own (right, wrong, after moving
// the outline), and the keys that finish a killed session from what its folder holds.
#include <string>

#include "runner/journal_format.h"

namespace tests_runner {

// The library, QUIZCONF (ManyTask 3, no verdict) and the roster in folder.
void makeClassroom(const std::string& folder);

// Student 12 found in the roster and confirmed.
std::string identification();
// The keys of the answer to task position p (0 to 2); each starts with a wait, so the
// seconds are the same however the task was reached.
std::string answer(int p);
// Identification, the three answers, Esc at the farewell.
std::string wholeSession();

// The journal left in folder; false when there is none or it does not decode.
bool journalIn(const std::string& folder, runner::JournalRecord* record);
// Results blocks in folder's out.res.
int blocksIn(const std::string& folder);

// What the next run in folder is given after a kill: Enter at the question and the
// answers still missing, the whole session when the test left nothing, Esc at the
// number prompt when its block was written (the journal may still be there).
std::string finishing(const std::string& folder);

}  // namespace tests_runner
