// Load, Save and Delete of the File menu.
#include "editor/task/library_commands.h"

#include <cstring>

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

namespace editor::task {
namespace {

// Reads and checks the header and the directory; shows the message and returns false
// when the file is not a library or holds no task.
bool readLibrary(editor::shell::Ui& ui, int handle, library::TaskDirectory& directory) {
    if (library::checkLibrary(handle, &directory) != 0) return false;
    if (directory.taskCount != 0) return true;
    editor::shell::showMessage(ui, EMPTY_LIBRARY);
    return false;
}

// Shows the tasks one after the other from task 0 until Enter takes one; the key that
// ends the last task's animation stays waiting. Returns the index of the task taken,
// or -1 when the last task could not be read and the task in memory is empty.
int16_t browse(editor::task::Editor& editor, int handle, const library::TaskDirectory& directory) {
    for (int16_t i = 0;; ++i) {
        const bool shown = readTaskAt(editor, handle, directory, i);
        if (shown) {
            editor::task::redrawTask(editor);
            editor::task::animateFramesUntilKey(editor.tools.outline, editor.task);
        }
        if (i + 1 == directory.taskCount) return shown ? i : -1;
        if (shown && platform::bios::readKey() == platform::bios::KEY_ENTER) return i;
    }
}

// A task with frames must name one of them as the correct answer; one without frames,
// which the runner will not show, is saved only on Enter at the warning.
bool answerFramesFit(editor::task::Editor& editor) {
    const library::Task& task = editor.task;
    if (task.frameCount == 0)
        return editor::shell::showMessage(editor.ui, NO_ANSWER_FRAME) == platform::bios::KEY_ENTER;
    if (task.correctFrame >= 0 && task.correctFrame < task.frameCount) return true;
    editor::shell::showMessage(editor.ui, NO_CORRECT_FRAME);
    return false;
}

}  // namespace

bool readTaskAt(editor::task::Editor& editor, int handle, const library::TaskDirectory& directory,
                int k) {
    library::freeItemBlocks(editor.task);
    library::TaskLocation location;
    if (library::locateTask(handle, directory, k, &location) != 0) {
        library::showMessage(library::Message::NOT_A_LIBRARY);
        return false;
    }
    platform::dos::seek(handle, static_cast<int32_t>(location.offset),
                        platform::dos::SEEK_FROM_START);
    library::RecordReading reading;
    if (library::readTaskHeader(handle, location.size, editor.task, &reading) != 0) return false;
    editor::task::showTaskDisplay(editor);
    return library::readTaskItems(reading, editor.task) == 0;
}

int openLibraryForReading(editor::shell::Ui& ui, char* nameBuffer, const char* prompt,
                          uint8_t access) {
    for (;;) {
        editor::shell::askFileName(ui, nameBuffer, prompt);
        const int handle =
            platform::dos::open(nameBuffer, static_cast<platform::dos::OpenMode>(access));
        if (handle >= 0) return handle;
        if (editor::shell::showMessage(ui, FILE_MISSING) == platform::bios::KEY_ESC) return -1;
    }
}

void loadFromLibrary(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::task::LibraryState& libraries = editor.library;
    int handle = openLibraryForReading(ui, libraries.loadLibraryName, "Имя библиотеки :"_cp866,
                                       platform::dos::OPEN_READ);
    if (handle < 0) return;
    library::TaskDirectory directory;
    // The library is opened again after the guard, whose Save may have put a grown
    // library in its place.
    if (readLibrary(ui, handle, directory) &&
        editor::task::confirmDiscard(editor) == platform::bios::KEY_ENTER) {
        platform::dos::close(handle);
        handle = platform::dos::open(libraries.loadLibraryName, platform::dos::OPEN_READ);
        if (handle >= 0 && readLibrary(ui, handle, directory)) {
            editor::shell::discardMenuBackgrounds(ui);
            ui.menusNeedRedraw = true;
            // From here the task in memory is one of the library's: nothing to recover.
            editor.taskSaved = true;
            libraries.loadedTaskIndex = browse(editor, handle, directory);
            libraries.loadedTaskInMemory = libraries.loadedTaskIndex >= 0;
            // A record that cannot be read again keeps the empty digest, which no record
            // matches: Replace and Delete then find the library changed.
            libraries.loadedRecord = {};
            if (libraries.loadedTaskInMemory)
                library::digestTask(handle, directory, libraries.loadedTaskIndex,
                                    &libraries.loadedRecord);
            std::strcpy(libraries.loadedLibraryName, libraries.loadLibraryName);
        }
    }
    if (handle >= 0) platform::dos::close(handle);
}

int saveTask(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::task::LibraryState& libraries = editor.library;
    if (!answerFramesFit(editor) || refuseOversizedTask(editor)) return -1;
    if (editor::shell::askFileName(ui, libraries.saveLibraryName,
                                   "Имя библиотеки для добавления:"_cp866) == 0)
        return -1;
    SaveChoice choice = SaveChoice::APPEND;
    if (libraries.loadedTaskInMemory && libraries.loadedTaskIndex >= 0 &&
        platform::dos::sameFile(libraries.saveLibraryName, libraries.loadedLibraryName))
        choice = askReplaceOrAppend(ui, libraries.loadedTaskIndex);
    if (choice == SaveChoice::CANCEL) return -1;
    editor::task::takeScreenDisplay(editor.task);
    int result = 0;
    if (choice == SaveChoice::REPLACE) {
        result = library::replaceTask(libraries.saveLibraryName, libraries.loadedTaskIndex,
                                      editor.task, &libraries.loadedRecord);
        if (result == library::LIBRARY_NOT_OPENED) editor::shell::showMessage(ui, CANNOT_REPLACE);
    } else {
        result = library::appendTask(libraries.saveLibraryName, editor.task);
    }
    if (result < 0) return -1;
    editor.taskSaved = true;
    return 0;
}

bool deleteFromLibrary(editor::task::Editor& editor) {
    editor::shell::Ui& ui = editor.ui;
    editor::task::LibraryState& libraries = editor.library;
    if (libraries.loadedTaskIndex == -1) {
        editor::shell::showMessage(ui, NOTHING_LOADED);
        return false;
    }
    const int result = library::removeTask(libraries.loadedLibraryName, libraries.loadedTaskIndex,
                                           &libraries.loadedRecord);
    if (result == library::LIBRARY_NOT_OPENED) editor::shell::showMessage(ui, CANNOT_DELETE);
    if (result < 0) return false;
    libraries.loadedTaskIndex = -1;
    editor.taskSaved = false;
    return true;
}

}  // namespace editor::task
