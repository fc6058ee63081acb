#pragma once
// The window's mouse for the mouse service: motion and the left and right buttons, in
// pixels of the emulated screen as the window shows it (through the black bars and
// any window size). Touch comes as SDL's own left-button presses.
#include <SDL.h>

namespace platform::window {

// True when the event was the mouse's (taken).
bool takeMouseEvent(const SDL_Event& event);

}  // namespace platform::window
