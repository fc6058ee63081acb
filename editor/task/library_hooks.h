#pragma once
// How the library's operations reach the editor: their messages in the editor's
// message boxes.
#include "editor/shell/ui.h"

namespace editor::task {

// The library's messages go to message boxes drawn with ui, for as long as ui lives.
void installLibraryHandlers(editor::shell::Ui& ui);

}  // namespace editor::task
