#pragma once
// The task directory of a library file read through DOS, with the checks of
// directory_view.h. Leaves out the records themselves.
#include "library/directory_view.h"

namespace library {

// Reads N, L and D of an open file and checks the directory as viewDirectory checks one
// in memory. 0, or -1 for a file that is not a sound library.
int readDirectory(int handle, TaskDirectory* directory);
// The editor's check: the whole format word 0, then readDirectory. 0, or -1 after the
// not-a-library message.
int checkLibrary(int handle, TaskDirectory* directory);
// Start and length of task k from entries k and k + 1, read afresh. 0, or -1 when k is
// not a task of the directory or the entries are not rising inside the task data.
int locateTask(int handle, const TaskDirectory& directory, int k, TaskLocation* location);

// The locations of tasks first to first + count - 1 (count from 1 to LOCATE_CHUNK) from
// one read of their entries: each as locateTask gives it, or of size 0 where locateTask
// fails. 0, or -1 when they are not tasks of the directory or cannot be read.
constexpr int LOCATE_CHUNK = 128;
int locateTasks(int handle, const TaskDirectory& directory, int first, int count,
                TaskLocation* locations);

}  // namespace library
