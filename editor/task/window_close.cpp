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
#include "platform/gfx/graphics.h"
#include "platform/machine/machine.h"

namespace editor::task {
namespace {

// Ends the program when the window closes, first adding an unsaved task to the recovery library.
// Messages are redirected, the screen's mode and palette are copied into the task, and the task is
// appended; only then does graphics close and the program exit.
constexpr int EXIT_QUIT = 255;

// With the window gone no box can be answered: the library's messages go to
// standard error instead.
void reportOnStandardError(void*, const char* const* lines, int count) {
    for (int i = 0; i < count; ++i) {
        // Message lines are CP866, so they are converted to UTF-8 for standard error.
        const std::string line = platform::charset::toUtf8(lines[i], std::strlen(lines[i]));
        std::fprintf(stderr, "quizsmth: %s\n", line.c_str());
    }
}

}  // namespace

void closeWindow(editor::task::Editor& editor) {
    if (!editor.taskSaved) {
        // This has to precede the append, which may report through the handler.
        library::setMessageHandler(reportOnStandardError, nullptr);
        // The mode and palette are read from the graphics system, so this must come before it is
        // closed.
        editor::task::takeScreenDisplay(editor.task);
        if (library::appendTask(RECOVERY_LIBRARY, editor.task) >= 0) {
            // The note is marked due only after a successful append, so it does not announce a
            // task that was not stored.
            editor::task::leaveRecoveryNote();
            std::fprintf(stderr, "quizsmth: the unsaved task was added to %s\n", RECOVERY_LIBRARY);
        } else {
            std::fprintf(stderr, "quizsmth: the unsaved task could not be stored in %s\n",
                         RECOVERY_LIBRARY);
        }
    }
    platform::gfx::close();
    platform::machine::exit(EXIT_QUIT);
}

}  // namespace editor::task
