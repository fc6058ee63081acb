// Load, Save and Delete of the File menu.
#include "editor/task/library_commands.h"

#include <cstring>

#include "editor/shell/line_input.h"
#include "editor/shell/menu.h"
#include "editor/shell/message_box.h"
#include "editor/task/discard_guard.h"
#include "editor/task/library_messages.h"
#include "editor/task/outline.h"
#include "editor/task/record_size.h"
#include "editor/task/save_choice.h"
#include "editor/task/task_state.h"
#include "library/directory.h"
#include "library/library_file.h"
#include "library/messages.h"
#include "library/record_io.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/dos/files.h"

namespace libcmd {

char loadLibraryName[LIBRARY_NAME_SIZE] = "quiz_lib.qzl";
char saveLibraryName[LIBRARY_NAME_SIZE] = "quiz_lib.qzl";
char loadedLibraryName[LIBRARY_NAME_SIZE] = "";
int16_t loadedTaskIndex = -1;
bool loadedTaskInMemory = false;

namespace {

// Reads and checks the header and the directory; shows the message and returns false
// when the file is not a library or holds no task.
bool readLibrary(int handle, library::TaskDirectory& directory) {
    if (library::checkLibrary(handle, &directory) != 0) return false;
    if (directory.taskCount != 0) return true;
    dialog::showMessage(EMPTY_LIBRARY);
    return false;
}

// Shows the tasks one after the other from task 0 until Enter takes one; the key that
// ends the last task's animation stays waiting. Returns the index of the task taken,
// or -1 when the last task could not be read and the task in memory is empty.
int16_t browse(int handle, const library::TaskDirectory& directory) {
    for (int16_t i = 0;; ++i) {
        const bool shown = readTaskAt(handle, directory, i);
        if (shown) {
            model::redrawTask();
            tools::animateFramesUntilKey();
        }
        if (i + 1 == directory.taskCount) return shown ? i : -1;
        if (shown && bios::readKey() == bios::KEY_ENTER) return i;
    }
}

// Whether the library is still there and holds task k: another program may have
// changed it. Shows why not.
bool stillHolds(const char* name, int16_t k) {
    const int handle = dos::open(name, dos::OPEN_READ);
    if (handle < 0) {
        dialog::showMessage(CANNOT_DELETE);
        return false;
    }
    library::TaskDirectory directory;
    const bool isLibrary = library::checkLibrary(handle, &directory) == 0;
    dos::close(handle);
    if (!isLibrary) return false;
    if (k < directory.taskCount) return true;
    dialog::showMessage(NOTHING_LOADED);
    return false;
}

// Whether two DOS names stand for one file (names are matched as DOS matches them).
bool sameFile(const char* a, const char* b) {
    constexpr uint32_t HOST_PATH_BYTES = 4096;
    char hostA[HOST_PATH_BYTES] = {};
    char hostB[HOST_PATH_BYTES] = {};
    return dos::hostPath(a, hostA, sizeof hostA) && dos::hostPath(b, hostB, sizeof hostB) &&
           std::strcmp(hostA, hostB) == 0;
}

// A task with frames must name one of them as the correct answer.
bool correctFrameNamed() {
    const library::Task& task = model::task;
    if (task.frameCount == 0 || (task.correctFrame >= 0 && task.correctFrame < task.frameCount))
        return true;
    dialog::showMessage(NO_CORRECT_FRAME);
    return false;
}

}  // namespace

bool readTaskAt(int handle, const library::TaskDirectory& directory, int k) {
    model::freeTaskBlocks();
    library::TaskLocation location;
    if (library::locateTask(handle, directory, k, &location) != 0) {
        library::showMessage(library::Message::NOT_A_LIBRARY);
        return false;
    }
    dos::seek(handle, static_cast<int32_t>(location.offset), dos::SEEK_FROM_START);
    library::RecordReading reading;
    if (library::readTaskHeader(handle, location.size, model::task, &reading) != 0) return false;
    model::showTaskDisplay();
    return library::readTaskItems(reading, model::task) == 0;
}

int openLibraryForReading(char* nameBuffer, const char* prompt, uint8_t access) {
    for (;;) {
        dialog::askFileName(nameBuffer, prompt);
        const int handle = dos::open(nameBuffer, static_cast<dos::OpenMode>(access));
        if (handle >= 0) return handle;
        if (dialog::showMessage(FILE_MISSING) == bios::KEY_ESC) return -1;
    }
}

void loadFromLibrary() {
    int handle = openLibraryForReading(loadLibraryName, "Имя библиотеки :"_cp866, dos::OPEN_READ);
    if (handle < 0) return;
    library::TaskDirectory directory;
    // The library is opened again after the guard, whose Save may have put a grown
    // library in its place.
    if (readLibrary(handle, directory) && dialog::confirmDiscard() == bios::KEY_ENTER) {
        dos::close(handle);
        handle = dos::open(loadLibraryName, dos::OPEN_READ);
        if (handle >= 0 && readLibrary(handle, directory)) {
            menu::discardMenuBackgrounds();
            menu::menusNeedRedraw = 1;
            loadedTaskIndex = browse(handle, directory);
            loadedTaskInMemory = loadedTaskIndex >= 0;
            model::taskSaved = 1;
            std::strcpy(loadedLibraryName, loadLibraryName);
        }
    }
    if (handle >= 0) dos::close(handle);
}

int saveTask() {
    if (!correctFrameNamed() || refuseOversizedTask()) return -1;
    if (dialog::askFileName(saveLibraryName, "Имя библиотеки для добавления:"_cp866) == 0)
        return -1;
    SaveChoice choice = SaveChoice::APPEND;
    if (loadedTaskInMemory && loadedTaskIndex >= 0 && sameFile(saveLibraryName, loadedLibraryName))
        choice = askReplaceOrAppend(loadedTaskIndex);
    if (choice == SaveChoice::CANCEL) return -1;
    model::takeScreenDisplay();
    int result = 0;
    if (choice == SaveChoice::REPLACE) {
        result = library::replaceTask(saveLibraryName, loadedTaskIndex, model::task);
        if (result == library::LIBRARY_NOT_OPENED) dialog::showMessage(CANNOT_REPLACE);
    } else {
        result = library::appendTask(saveLibraryName, model::task);
    }
    if (result < 0) return -1;
    model::taskSaved = 1;
    return 0;
}

bool deleteFromLibrary() {
    if (loadedTaskIndex == -1) {
        dialog::showMessage(NOTHING_LOADED);
        return false;
    }
    if (!stillHolds(loadedLibraryName, loadedTaskIndex)) return false;
    const int result = library::removeTask(loadedLibraryName, loadedTaskIndex);
    if (result == library::LIBRARY_NOT_OPENED) dialog::showMessage(CANNOT_DELETE);
    if (result < 0) return false;
    loadedTaskIndex = -1;
    model::taskSaved = 0;
    return true;
}

}  // namespace libcmd
