#pragma once
// The commands of the Frames submenu: add, choose, delete, move and size answer
// frames, and mark the frame of the correct answer. Frames never stay on the screen:
// they show only as marching outlines while a command waits for a key.
#include "editor/task/editor.h"

namespace tools {

void addFrame(editor::Editor& editor);
void selectFrame(editor::Editor& editor);
void deleteFrame(editor::Editor& editor);
void moveFrame(editor::Editor& editor);
void resizeFrame(editor::Editor& editor);
void markCorrectFrame(editor::Editor& editor);
// Steps through the frames from selectedFrame on; Enter leaves the choice in
// selectedFrame, Esc brings back the value it had.
void chooseFrame(editor::Editor& editor);

}  // namespace tools
