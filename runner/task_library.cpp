#include "runner/task_library.h"

#include "platform/charset/cp866_literal.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/memory/blocks.h"
#include "runner/task_view.h"

namespace runner {

TaskLibrary taskLibrary;

namespace {

// Whether task index can be shown: its record is read and walked once.
bool checkTask(int index) {
    uint32_t offset = 0;
    uint32_t size = 0;
    if (!locateTask(index, &offset, &size)) return false;
    platform::memory::BlockRef block = platform::memory::allocBlockPlusParagraph(size);
    if (block == platform::memory::NO_BLOCK) return true;  // too large for now: loading will say so
    uint8_t* record = platform::memory::blockAddress(block);
    bool showable =
        readLibrary(static_cast<int32_t>(offset), record, size) == static_cast<int32_t>(size) &&
        taskShowable(record, size);
    platform::memory::freeBlockWithoutProbe(block);
    return showable;
}

void checkTasks(const char* libName) {
    int count = taskLibrary.directory.taskCount;
    for (int index = 0; index < count; ++index)
        if (checkTask(index))
            taskLibrary.usable[taskLibrary.usableCount++] = static_cast<int16_t>(index);
    if (taskLibrary.usableCount < count)
        platform::dos::printConsoleText(
            "В библиотеке %s задач, которые нельзя показать: %d\nОни не будут предлагаться\n"_cp866,
            libName, count - taskLibrary.usableCount);
}

}  // namespace

int openTaskLibrary(const char* configName, const char* libName) {
    taskLibrary.file = platform::dos::open(libName, platform::dos::OPEN_READ);
    if (taskLibrary.file < 0) {
        platform::dos::printConsoleText("Не найден файл библиотеки : %s\n"_cp866, libName);
        return -1;
    }
    // The runner tests the first byte only; a directory that is not sound is refused too.
    uint8_t formatByte = 0xFF;
    if (platform::dos::read(taskLibrary.file, &formatByte, 1) != 1 || formatByte != 0 ||
        library::readDirectory(taskLibrary.file, &taskLibrary.directory) != 0) {
        platform::dos::printConsoleText(
            "Указанный в %s файл \"%s\"\nне соответствует формату библиотеки\n"_cp866, configName,
            libName);
        return -1;
    }
    checkTasks(libName);
    if (taskLibrary.usableCount > 0) return 0;
    platform::dos::printConsoleText("Библиотека %s не содержит задач\n"_cp866, libName);
    return -1;
}

int32_t readLibrary(int32_t position, void* buffer, uint32_t count) {
    platform::dos::seek(taskLibrary.file, position, platform::dos::SEEK_FROM_START);
    int32_t got = platform::dos::read(taskLibrary.file, buffer, count);
    return got < 0 ? 0 : got;
}

bool locateTask(int index, uint32_t* offset, uint32_t* size) {
    library::TaskLocation location;
    if (library::locateTask(taskLibrary.file, taskLibrary.directory, index, &location) != 0 ||
        location.size > 0xFFFF)  // a task is read as one block of 16-bit size
        return false;
    *offset = location.offset;
    *size = location.size;
    return true;
}

}  // namespace runner
