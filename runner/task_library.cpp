/*
 * Opens the library file, checks its tasks once at start-up and serves later reads through the
 * same handle. openTaskLibrary has to succeed first, since readLibrary and locateTask use the
 * handle and directory it fills. Its checks run from the first byte to the directory and then to
 * the outline of the tasks, and a refusal is said twice, in CP866 on the console and in English in
 * the report.
 */
#include "runner/task_library.h"

#include <algorithm>

#include "library/file_skim.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "runner/open_failure.h"
#include "runner/startup_report.h"
#include "runner/task_view.h"

namespace runner {

namespace {

constexpr uint32_t MAX_RECORD_BYTES = 0xFFFF;  // a task is read as one block of 16-bit size

// Whether the task at location can be shown: its record is checked in the file, its
// image data passed over.
bool showableAt(const TaskLibrary& taskLibrary, const library::TaskLocation& location) {
    // The order of the tests matters: the size is checked before the file is touched, and the
    // outline is looked at only once skimRecord has filled it.
    library::RecordOutline outline;
    return location.size > 0 && location.size <= MAX_RECORD_BYTES &&
           library::skimRecord(taskLibrary.file, location, &outline) == 0 &&
           outlineShowable(outline);
}

// The tasks in the order of the file, so each record is read on from the one before.
void checkTasks(TaskLibrary& taskLibrary, StartupReport& report, const char* libName) {
    const int count = taskLibrary.directory.taskCount;
    library::TaskLocation locations[library::LOCATE_CHUNK];
    for (int first = 0; first < count; first += library::LOCATE_CHUNK) {
        // The last chunk may be short: were LOCATE_CHUNK 64, 150 tasks would go as 64, 64 and 22.
        const int chunk = std::min(library::LOCATE_CHUNK, count - first);
        // A failed lookup ends the whole scan, not just this chunk. The tasks from here on never
        // enter usable, so the message below counts them among those that cannot be shown.
        if (library::locateTasks(taskLibrary.file, taskLibrary.directory, first, chunk,
                                 locations) != 0)
            break;
        for (int i = 0; i < chunk; ++i)
            if (showableAt(taskLibrary, locations[i]))
                taskLibrary.usable[taskLibrary.usableCount++] = static_cast<int16_t>(first + i);
    }
    if (taskLibrary.usableCount < count) {
        platform::dos::printConsoleText(
            "В библиотеке %s задач, которые нельзя показать: %d\nОни не будут предлагаться\n"_cp866,
            libName, count - taskLibrary.usableCount);
        sayInEnglish(report,
                     "The library %s has %d tasks that cannot be shown: they will not be given",
                     libName, count - taskLibrary.usableCount);
    }
}

}  // namespace

int openTaskLibrary(TaskLibrary& taskLibrary, StartupReport& report, const char* configName,
                    const char* libName) {
    taskLibrary.file = platform::dos::open(libName, platform::dos::OPEN_READ);
    if (taskLibrary.file < 0) {
        // A null reason is taken to mean that the file is simply not there, which has its own
        // message.
        if (const char* why = openFailure()) {
            platform::dos::printConsoleText("Не удаётся открыть файл библиотеки %s: %s\n"_cp866,
                                            libName, why);
            sayInEnglish(report, "Cannot open the library file %s: %s", libName,
                         openFailureInEnglish());
        } else {
            platform::dos::printConsoleText("Не найден файл библиотеки : %s\n"_cp866, libName);
            sayInEnglish(report, "No library file: %s", libName);
        }
        return -1;
    }
    // The runner tests the first byte only; a directory that is not sound is refused too.
    uint8_t formatByte = 0xFF;
    if (platform::dos::read(taskLibrary.file, &formatByte, 1) != 1 || formatByte != 0 ||
        library::readDirectory(taskLibrary.file, &taskLibrary.directory) != 0) {
        platform::dos::printConsoleText(
            "Указанный в %s файл \"%s\"\nне соответствует формату библиотеки\n"_cp866, configName,
            libName);
        sayInEnglish(report, "The file \"%s\" named in %s is not a task library", libName,
                     configName);
        return -1;
    }
    checkTasks(taskLibrary, report, libName);
    // One usable task is enough to run: with 10 tasks and 7 usable the operator is told of 3, and
    // the run goes on. Only an empty usable list refuses the library.
    if (taskLibrary.usableCount > 0) return 0;
    platform::dos::printConsoleText("Библиотека %s не содержит задач\n"_cp866, libName);
    sayInEnglish(report, "The library %s holds no tasks", libName);
    return -1;
}

int32_t readLibrary(const TaskLibrary& taskLibrary, int32_t position, void* buffer,
                    uint32_t count) {
    platform::dos::seek(taskLibrary.file, position, platform::dos::SEEK_FROM_START);
    int32_t got = platform::dos::read(taskLibrary.file, buffer, count);
    // A read error comes back as 0 bytes, so a caller has one test to make: whether the result
    // equals the count it asked for.
    return got < 0 ? 0 : got;
}

bool locateTask(const TaskLibrary& taskLibrary, int index, uint32_t* offset, uint32_t* size) {
    library::TaskLocation location;
    // The limit is the one showableAt applies, tested again because the entry is read anew. On
    // false, offset and size keep whatever the caller had in them.
    if (library::locateTask(taskLibrary.file, taskLibrary.directory, index, &location) != 0 ||
        location.size > MAX_RECORD_BYTES)
        return false;
    *offset = location.offset;
    *size = location.size;
    return true;
}

}  // namespace runner
