#pragma once
// The commands of the Text submenu: add, choose, delete, move and edit the task's text
// lines, drawn in the video BIOS font, upright or slanted, in one of 16 colours.
#include <cstdint>

#include "editor/task/editor.h"

namespace editor::tools {

constexpr int TEXT_BLOCK_BYTES = 90;  // the block of a line added here
constexpr int16_t LINE_MAX_CHARS = 78;
constexpr int16_t FIRST_LINE_COLOUR = 2;

void addTextLine(editor::task::Editor& editor);
void selectTextLine(editor::task::Editor& editor);
void deleteTextLine(editor::task::Editor& editor);
void moveTextLine(editor::task::Editor& editor);
void editTextLine(editor::task::Editor& editor);
// Adds a record with a text block at the end and selects it, placed on top of the line
// before it (the first at (0, 0) in colour 2); false when no block can be had.
bool appendTextRecord(editor::task::Editor& editor);
// Moves the selected line left so that it ends at least 8 pixels before column 640.
void fitLineToRightEdge(editor::task::Editor& editor);

}  // namespace editor::tools
