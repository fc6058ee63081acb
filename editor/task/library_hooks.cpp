// The library's message handler.
#include "editor/task/library_hooks.h"

#include "editor/shell/message_box.h"
#include "library/messages.h"

namespace libcmd {
namespace {

void showLibraryMessage(void* context, const char* const* lines, int count) {
    const char* boxLines[dialog::MESSAGE_MAX_LINES + 1] = {};
    for (int i = 0; i < count && i < dialog::MESSAGE_MAX_LINES; ++i) boxLines[i] = lines[i];
    dialog::showMessage(*static_cast<shell::Ui*>(context), boxLines);
}

}  // namespace

void installLibraryHandlers(shell::Ui& ui) {
    library::setMessageHandler(showLibraryMessage, &ui);
}

}  // namespace libcmd
