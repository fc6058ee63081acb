#pragma once
// The commands of the Frames submenu: add, choose, delete, move and size answer
// frames, and mark the frame of the correct answer. Frames never stay on the screen:
// they show only as marching outlines while a command waits for a key.
#include "editor/task/editor.h"

namespace editor::tools {

void addFrame(editor::task::Editor& editor);
void selectFrame(editor::task::Editor& editor);
void deleteFrame(editor::task::Editor& editor);
void moveFrame(editor::task::Editor& editor);
void resizeFrame(editor::task::Editor& editor);
void markCorrectFrame(editor::task::Editor& editor);
// Steps through the frames from selectedFrame on; Enter leaves the choice in
// selectedFrame, Esc brings back the value it had.
void chooseFrame(editor::task::Editor& editor);

}  // namespace editor::tools
