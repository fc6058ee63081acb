#pragma once
// A change of a task library from the command line, made under the library's lock
// (library/library_lock.h, the one every program takes) for the whole change: the
// library read as it is under the lock, its list of records changed, and the changed
// library written through the host's safe write (library/host_files.h), so that no
// other program's change is lost and whatever fails the library is the old one or the
// new one, whole.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quizlib {

enum class Changed : uint8_t {
    DONE,
    UNCONFIRMED,  // in place, but the disk did not confirm it
    REFUSED,      // the edit refused; nothing written
    BUSY,         // another program's change held the lock for the whole wait
    NO_LOCK,      // the lock file cannot be made: the folder cannot be written
    MISSING,
    CANNOT_READ,
    NOT_A_LIBRARY,
    TOO_MANY_TASKS,
    CANNOT_WRITE,
};

// Gets the library's records (none for a new library) and changes the list; false
// leaves the library as it is. Records it adds must outlive the change.
using RecordEdit = std::function<bool(std::vector<std::string_view>& records)>;

// mayCreate: a library that does not exist, or a file of 0 bytes, is a new one.
// reason: the system's words for CANNOT_READ and CANNOT_WRITE.
Changed changeLibrary(const std::string& path, bool mayCreate, const RecordEdit& edit,
                      std::string* reason);

}  // namespace quizlib
