#pragma once
// The commands of the Frames submenu: add, choose, delete, move and size answer
// frames, and mark the frame of the correct answer. Frames never stay on the screen:
// they show only as marching outlines while a command waits for a key.
#include <cstdint>

namespace tools {

void addFrame();
void selectFrame();
void deleteFrame();
void moveFrame();
void resizeFrame();
void markCorrectFrame();
// Steps through the frames from selectedFrame on; Enter leaves the choice in
// selectedFrame, Esc brings back the value it had.
void chooseFrame();

}  // namespace tools
