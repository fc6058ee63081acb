#pragma once
// The File menu: Load browses a library and takes one task into memory, Save appends
// the task in memory to a library or puts it in place of the task it was loaded as,
// Delete removes the task last loaded from its library, Mode switches the display mode
// and New empties the task. A library is opened for one command and closed again.
#include <cstdint>

#include "editor/task/editor.h"
#include "library/directory.h"

namespace editor::task {

// Reads task k of the library open as handle into the task in memory, showing its
// mode and palette first; false, with the message shown and the task empty, when it
// cannot be read.
bool readTaskAt(editor::task::Editor& editor, int handle, const library::TaskDirectory& directory,
                int k);
// Runs the File menu until it is left; returns Esc, Left or Right, with the menu closed.
uint16_t runFileMenu(editor::task::Editor& editor);
void loadFromLibrary(editor::task::Editor& editor);
// Stores the task in a library: appended, or, when it is the task loaded from that
// library, in its place if the user chooses so. 0 when the task has been stored, -1
// when not (a task whose frames name no correct one, one without frames whose
// warning was not answered with Enter, a record too large for the runner, prompt or
// choice left with Esc, library refused, not creatable or not writable, or changed by
// another program).
int saveTask(editor::task::Editor& editor);
// True when the task last loaded has been removed from its library.
bool deleteFromLibrary(editor::task::Editor& editor);
void changeDisplayMode(editor::task::Editor& editor);
void newTask(editor::task::Editor& editor);
// Asks for a library name in nameBuffer (LIBRARY_NAME_SIZE bytes) until the file opens;
// returns its handle, or -1 when the user gives up with Esc at the file-missing message.
int openLibraryForReading(editor::shell::Ui& ui, char* nameBuffer, const char* prompt,
                          uint8_t access);

}  // namespace editor::task
