#pragma once
// The kiosk window: full screen for good, the keyboard and the pointer grabbed; the keys
// that would leave full screen (F11, Alt+Enter, Alt+Tab) and every Ctrl+Alt key do
// nothing, and Alt+F4 asks to close, as the close button does. A window hidden,
// minimized, moved, resized or left without the focus all the same takes full screen,
// the focus and the grabs back.
#include <SDL.h>

#include <cstdint>

namespace platform::window {

// The front end's enterKiosk.
void enterKiosk();

// True when the kiosk keeps the event from the program (having acted on it).
bool kioskKeeps(const SDL_Event& event);

// Takes the window back if it was let go and the manager has had a moment (nowMs is
// SDL's clock); when that is next to be looked at, 0 for never.
void holdKiosk(uint64_t nowMs);
uint64_t kioskCheckDueMs();

}  // namespace platform::window
