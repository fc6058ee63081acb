// Closing the window.
#include "editor/task/window_close.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/task/recovery_note.h"
#include "editor/task/task_state.h"
#include "library/library_file.h"
#include "library/messages.h"
#include "platform/charset/cp866.h"
#include "platform/dos/state_folder.h"
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"

namespace editor::task {
namespace {

// Ends the program when its window is gone, first storing a task that has unsaved changes.
// closeWindow tries the current folder and then the user's state folder through recoverInto, and
// stops at the first that takes the task. Messages go to standard error throughout, and the exit
// code is the same whether or not the task was stored.
constexpr int EXIT_QUIT = 255;

// With the window gone no box can be answered: the library's messages go to
// standard error instead.
void reportOnStandardError(void*, const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string line = platform::charset::toUtf8(lines[i], std::strlen(lines[i]));
        std::fprintf(stderr, "quizsmth: %s\n", line.c_str());
    }
}

// Appends the task to the recovery library in folder and leaves the note there.
bool recoverInto(const char* folder, const library::Task& task) {
    char library[RECOVERY_PATH_BYTES];
    // The note may be left only after the append has succeeded; otherwise the next start would
    // announce a task that is not in the library.
    if (!recoveryPath(folder, RECOVERY_LIBRARY, library) || library::appendTask(library, task) < 0)
        return false;
    editor::task::leaveRecoveryNote(folder);
    return true;
}

}  // namespace

void closeWindow(editor::task::Editor& editor) {
    if (!editor.taskSaved) {
        library::setMessageHandler(reportOnStandardError, nullptr);
        // Must run while the graphics system is still open, because the mode and palette stored
        // with the task are read from it.
        editor::task::takeScreenDisplay(editor.task);
        char state[RECOVERY_PATH_BYTES];
        // The state folder is asked for only when this attempt fails, and state is read only after
        // userStateFolder has succeeded.
        if (recoverInto("", editor.task)) {
            std::fprintf(stderr, "quizsmth: the unsaved task was added to %s\n", RECOVERY_LIBRARY);
        } else if (platform::dos::userStateFolder(state, sizeof state, true) &&
                   recoverInto(state, editor.task)) {
            std::fprintf(stderr,
                         "quizsmth: the current folder cannot take %s; the unsaved task was "
                         "added to %s%s\n",
                         RECOVERY_LIBRARY, state, RECOVERY_LIBRARY);
        } else {
            std::fprintf(stderr, "quizsmth: the unsaved task could not be stored in %s\n",
                         RECOVERY_LIBRARY);
        }
    }
    platform::gfx::close();
    platform::machine::exit(EXIT_QUIT);
}

}  // namespace editor::task
