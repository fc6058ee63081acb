#pragma once
// The task library the runner keeps open for the whole run: its format check, the
// tasks it can show (each checked once at start-up) and reading a task's bytes
// through the directory at the end of the file.
#include <cstdint>

#include "library/directory.h"
#include "runner/startup_report.h"

namespace runner {

struct TaskLibrary {
    int file = -1;
    library::TaskDirectory directory;         // task count, length, directory offset
    int16_t usableCount = 0;                  // the tasks that can be shown
    int16_t usable[library::MAX_TASKS] = {};  // their indexes, rising
};

// Opens libName for the run and checks it (configName names the configuration in the
// messages, said in English in report too); 0, or -1 after the message.
int openTaskLibrary(TaskLibrary& taskLibrary, StartupReport& report, const char* configName,
                    const char* libName);
// Seeks to position and reads count bytes into buffer; returns the count read.
int32_t readLibrary(const TaskLibrary& taskLibrary, int32_t position, void* buffer, uint32_t count);
// The file offset and size of task index from the directory, read afresh; false when
// the entries are no longer those of a task.
bool locateTask(const TaskLibrary& taskLibrary, int index, uint32_t* offset, uint32_t* size);

}  // namespace runner
