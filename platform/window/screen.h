#pragma once
// The window and what it shows: the emulated screen converted to pixels in one step,
// stretched to the monitor's 4:3 shape with sharp pixels, shown at most once a frame.
#include <cstdint>

namespace platform::window {

bool openScreen(const char* title, bool fullscreen);
void closeScreen();
// Shows the screen when it changed or the window needs it, unless it was shown less
// than minIntervalMs ago; then returns when it is next due (SDL's clock), else 0.
uint64_t showScreen(uint64_t nowMs, uint64_t minIntervalMs);
// At a paced frame: shows the screen if it changed, however soon after the last time.
void showChangedScreen(uint64_t nowMs);
// The window was exposed or resized: show it again at the next chance.
void invalidateScreen();
void toggleFullscreen();
// Full screen with the keyboard and the pointer grabbed, so that the desktop's own keys come to the
// window (the kiosk).
void lockScreen();
// Whether the window is shown, has the focus and covers its display.
bool screenHeld();
// Shows the window again over its display with the focus (SDL grabs the keyboard and
// the pointer again once the focus is back).
void reclaimScreen();
void setScreenTitle(const char* title);

constexpr uint64_t FRAME_MS = 1000 / 60;

}  // namespace platform::window
