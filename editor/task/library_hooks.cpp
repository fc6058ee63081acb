// The library's message handler.
#include "editor/task/library_hooks.h"

#include "editor/shell/message_box.h"
#include "library/messages.h"

namespace libcmd {
namespace {

void showLibraryMessage(const char* const* lines, int count) {
    const char* boxLines[dialog::MESSAGE_MAX_LINES + 1] = {};
    for (int i = 0; i < count && i < dialog::MESSAGE_MAX_LINES; ++i) boxLines[i] = lines[i];
    dialog::showMessage(boxLines);
}

}  // namespace

void installLibraryHandlers() {
    library::setMessageHandler(showLibraryMessage);
}

}  // namespace libcmd
