#pragma once
// The file-level operations that keep a library valid: appending the task in memory
// as task N, removing task k, and putting a task in place of task k. Each writes the
// changed library as a new file and renames it over the old one, so whatever fails and
// whenever the power goes, the library is the old one or the new one, whole. Every
// refusal and failure shows its message here.
#include "library/task.h"

namespace library {

// What an operation left behind.
constexpr int LIBRARY_CHANGED = 0;  // the new library is in place and on the disk
// The new library is in place, but the disk did not confirm it (message shown): a
// power cut now may still bring back the old one, whole.
constexpr int LIBRARY_CHANGED_UNCONFIRMED = 1;
// Refused, or a write failed: the library is byte for byte the old one (message shown).
constexpr int LIBRARY_UNCHANGED = -1;
// Removal or replacement: the file cannot be opened for writing (gone, read-only, not
// ours). Nothing was shown and nothing changed.
constexpr int LIBRARY_NOT_OPENED = -2;

// Adds task to the end of the named library, creating it when it does not exist (an
// empty existing file counts as a new library). A file that cannot be opened for
// writing or created gets the cannot-create message and LIBRARY_UNCHANGED.
int appendTask(const char* libraryName, const Task& task);
// Removes task k of the named library.
int removeTask(const char* libraryName, int k);
// Puts task in place of task k of the named library; the other tasks keep their
// numbers and bytes.
int replaceTask(const char* libraryName, int k, const Task& task);

}  // namespace library
