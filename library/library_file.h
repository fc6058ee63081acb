#pragma once
// The file-level operations that keep a library valid: appending the task in memory
// as task N, removing task k, and putting a task in place of task k. Each holds the
// library's lock (library_lock.h) for the whole change and reads the library as it is
// under it, writes the changed library as a new file and renames it over the old one,
// so whatever fails and whenever the power goes, the library is the old one or the new
// one, whole, and no change of another program is lost. Every refusal and failure
// shows its message here (another program's change held the lock for LOCK_WAIT_MS:
// the busy message).
#include "library/change_result.h"
#include "library/record_digest.h"
#include "library/task.h"

namespace library {

// Adds task to the end of the named library, creating it when it does not exist (an
// empty existing file counts as a new library). A file that cannot be opened for
// writing or created gets the cannot-create message and LIBRARY_UNCHANGED.
int appendTask(const char* libraryName, const Task& task);
// Removes task k of the named library. With loaded (the digest of the task as it was
// loaded), only when task k is still that record byte for byte: otherwise the
// changed-elsewhere message and LIBRARY_UNCHANGED.
int removeTask(const char* libraryName, int k, const RecordDigest* loaded = nullptr);
// Puts task in place of task k of the named library; the other tasks keep their
// numbers and bytes. With loaded, only as removeTask does, and loaded then becomes the
// digest of the record stored.
int replaceTask(const char* libraryName, int k, const Task& task, RecordDigest* loaded = nullptr);

}  // namespace library
