// The three operations: each opens the library, checks it and its task number, and
// hands the change to the one safe write of library_edit.
#include "library/library_file.h"

#include "library/library_edit.h"
#include "library/messages.h"
#include "platform/dos/files.h"

namespace library {

namespace {

// A file of the name that cannot be opened for writing.
bool existsUnwritable(const char* libraryName) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ);
    if (handle < 0) return false;
    platform::dos::close(handle);
    return true;
}

// Task k of the named existing library changed as change says (change.at is k).
int changeTask(const char* libraryName, const TaskChange& change) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ_WRITE);
    if (handle < 0) return LIBRARY_NOT_OPENED;
    LibraryEdit edit;
    int result =
        beginEdit(libraryName, handle, false, &edit) == 0 ? LIBRARY_CHANGED : LIBRARY_UNCHANGED;
    if (result == LIBRARY_CHANGED && (change.at < 0 || change.at >= edit.old.taskCount)) {
        showMessage(Message::NO_SUCH_TASK);
        result = LIBRARY_UNCHANGED;
    }
    if (result == LIBRARY_CHANGED) result = writeChange(edit, change);
    endEdit(&edit);
    return result;
}

}  // namespace

int appendTask(const char* libraryName, const Task& task) {
    const int handle = platform::dos::open(libraryName, platform::dos::OPEN_READ_WRITE);
    if (handle < 0 && existsUnwritable(libraryName)) {
        showMessage(Message::CANNOT_CREATE);
        return LIBRARY_UNCHANGED;
    }
    LibraryEdit edit;
    int result =
        beginEdit(libraryName, handle, true, &edit) == 0 ? LIBRARY_CHANGED : LIBRARY_UNCHANGED;
    if (result == LIBRARY_CHANGED && edit.old.taskCount == MAX_TASKS) {
        showMessage(Message::LIBRARY_FULL);
        result = LIBRARY_UNCHANGED;
    }
    if (result == LIBRARY_CHANGED)
        result = writeChange(edit, TaskChange{edit.old.taskCount, false, &task});
    endEdit(&edit);
    return result;
}

int removeTask(const char* libraryName, int k) {
    return changeTask(libraryName, TaskChange{k, true, nullptr});
}

int replaceTask(const char* libraryName, int k, const Task& task) {
    return changeTask(libraryName, TaskChange{k, true, &task});
}

}  // namespace library
