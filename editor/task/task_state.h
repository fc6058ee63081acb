#pragma once
// The task in memory on the screen: the display mode it is edited in, its pictures and
// lines drawn, its items released, and an empty task to start again with.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::task {

// Sets graphDriver and graphMode for display mode 0-2 and opens the graphics system in
// them: screen cleared, palette and drawing settings reset. False when it refuses.
bool openDisplayMode(editor::task::Editor& editor, int16_t mode);
// Puts the task's mode and palette on the screen, as a record read gives them (mode
// 0-2): the graphics system opened in the mode, the text metrics and the menus laid
// out for it, then the palette.
void showTaskDisplay(editor::task::Editor& editor);
// Copies the screen's mode and palette into the task, as Save stores them.
void takeScreenDisplay(library::Task& task);
// Puts every picture in use that is not hidden on the screen, in array order.
void drawPictures(const library::Task& task);
// Draws one line in the text style.
void drawTextLine(const editor::shell::TextStyle& style, const library::TextLine& line);
// Pictures, then the lines in the BIOS font; ends with the menu font selected. Neither
// clears the screen nor draws frames.
void redrawTask(editor::task::Editor& editor);
// The screen cleared and the task drawn again; the menus' saved backgrounds are dropped
// and the menus drawn again by the next menu loop.
void repaintScreen(editor::task::Editor& editor);
// Empties the task (blocks released, counts, selections and correct frame 0) and opens
// the graphics system again in graphDriver and graphMode: screen cleared, palette and
// drawing settings back to their defaults.
void resetTask(editor::task::Editor& editor);

}  // namespace editor::task
