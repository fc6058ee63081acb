// The library's message handler.
#include "editor/task/library_hooks.h"

#include "editor/shell/message_box.h"
#include "library/messages.h"

namespace editor::task {
namespace {

// Passes the library's messages on to the editor's message box. The Ui given at installation comes
// back as the untyped context and is cast back here, so the two functions must agree on that type.
void showLibraryMessage(void* context, const char* const* lines, int count) {
    // The array has one slot more than the maximum and starts all null, so the list stays
    // null-terminated even when count is cut to the maximum.
    const char* boxLines[editor::shell::MESSAGE_MAX_LINES + 1] = {};
    for (int i = 0; i < count && i < editor::shell::MESSAGE_MAX_LINES; ++i) boxLines[i] = lines[i];
    editor::shell::showMessage(*static_cast<editor::shell::Ui*>(context), boxLines);
}

}  // namespace

void installLibraryHandlers(editor::shell::Ui& ui) {
    library::setMessageHandler(showLibraryMessage, &ui);
}

}  // namespace editor::task
