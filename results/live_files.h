#pragma once
// Reading files that a runner may be writing at that very moment, without a lock and
// without opening anything for writing, so that no runner ever waits for the reader:
// a results file is read until two reads in a row agree, a journal until a record of
// it passes its own check.
#include <string>

#include "library/journal_format.h"

namespace results {

// The file's bytes once two reads in a row gave the same; 0, or the errno of a read
// that failed (EAGAIN when the file kept changing).
int readSteadily(const std::string& path, std::string* bytes);

// The newest whole record of the journal at path; false when none came whole within
// a few reads (a journal being made, or a damaged one).
bool readJournal(const std::string& path, library::JournalRecord* record);

}  // namespace results
