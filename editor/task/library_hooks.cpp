// The library's message and display-mode handlers.
#include "editor/task/library_hooks.h"

#include "editor/shell/menu.h"
#include "editor/shell/message_box.h"
#include "editor/task/task_state.h"
#include "library/messages.h"
#include "platform/text/text_style.h"

namespace libcmd {
namespace {

void showLibraryMessage(const char* const* lines, int count) {
    const char* boxLines[dialog::MESSAGE_MAX_LINES + 1] = {};
    for (int i = 0; i < count && i < dialog::MESSAGE_MAX_LINES; ++i) boxLines[i] = lines[i];
    dialog::showMessage(boxLines);
}

// A record's mode is 0 to 2: the reader refuses any other before it gets here. Opening
// the graphics system drops the menu font, so the menus are laid out again for the
// mode in their font; a record that then cannot be read leaves them right too.
void setRecordMode(int16_t mode) {
    model::openDisplayMode(mode);
    text::setDisplayMetrics(mode);
    menu::layoutAllMenus();
}

}  // namespace

void installLibraryHandlers() {
    library::setMessageHandler(showLibraryMessage);
    library::setDisplayModeHandler(setRecordMode);
}

}  // namespace libcmd
