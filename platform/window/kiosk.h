#pragma once
// The kiosk window: full screen for good, the keyboard grabbed; the keys that would
// leave full screen (F11, Alt+Enter) and every Ctrl+Alt key do nothing, and Alt+F4
// asks to close, as the close button does.
#include <SDL.h>

namespace platform::window {

// The front end's enterKiosk.
void enterKiosk();

// True when the kiosk keeps the event from the program (having acted on it).
bool kioskKeeps(const SDL_Event& event);

}  // namespace platform::window
