#pragma once
// The file-level operations that keep a library valid: appending the task in memory
// as task N, and removing task k. A write that fails part-way puts the old bytes back,
// so the library is as it was before. Every refusal shows its message here.
#include <cstdint>

#include "library/task.h"

namespace library {

// Adds task to the end of the named library, creating it when it does not exist (an
// empty existing file counts as a new library). 0, or -1 after the message (cannot
// create, not a library, library full, write failure).
int appendTask(const char* libraryName, const Task& task);
// Removes task k of the named library. 0; -1 without a message when the file cannot
// be opened; -1 after the message when it is not a library, holds no task k, or a
// write failed.
int removeTask(const char* libraryName, int k);

}  // namespace library
