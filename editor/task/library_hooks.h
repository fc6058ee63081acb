#pragma once
// How the library's operations reach the editor: their messages in the editor's
// message boxes.
#include "editor/shell/ui.h"

namespace libcmd {

// The library's messages go to message boxes drawn with ui, for as long as ui lives.
void installLibraryHandlers(shell::Ui& ui);

}  // namespace libcmd
