#pragma once
// Full screen with or without a window manager. A manager that takes the desktop's
// full-screen state is asked for it; without one (a kiosk session often runs none)
// nobody would act on that request, so the window itself goes borderless over the
// whole display, and back to where it was.
struct SDL_Window;

namespace platform::window {

void setFullScreen(SDL_Window* window, bool on);
bool fullScreen();
// Whether the window lies exactly over its display.
bool coversDisplay(SDL_Window* window);
// Full screen on: asks for it again (a manager or the user took it away).
void reassertFullScreen(SDL_Window* window);

}  // namespace platform::window
