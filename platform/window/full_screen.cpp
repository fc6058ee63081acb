/*
 * Switches the window in and out of full screen, either through SDL's desktop full screen or by
 * laying a borderless window over the display. Turning it on picks the way and keeps it in the
 * shared state, so that turning it off or asking for it again goes the same way.
 */
#include "platform/window/full_screen.h"

#include <SDL.h>

#include "platform/window/window_manager.h"

namespace platform::window {
namespace {

struct FullScreen {
    bool on = false;
    bool byHand = false;  // the window covers the display itself
    SDL_Rect windowed{};  // where it was before
};

FullScreen state;

SDL_Rect displayBounds(SDL_Window* window) {
    SDL_Rect display{0, 0, 0, 0};
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display);
    return display;
}

void coverDisplay(SDL_Window* window) {
    const SDL_Rect display = displayBounds(window);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
}

}  // namespace

void setFullScreen(SDL_Window* window, bool on) {
    // A repeated "on" must stop here: done by hand, it would save the covering rectangle as the
    // one to return to.
    if (on == state.on) return;
    state.on = on;
    // Decided only when turning on, since leaving has to undo whichever way was used.
    if (on) state.byHand = !managerSupports(window, "_NET_WM_STATE_FULLSCREEN");
    if (!state.byHand) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    if (on) {
        // Read before coverDisplay moves and resizes the window, or the old place would be lost.
        SDL_GetWindowPosition(window, &state.windowed.x, &state.windowed.y);
        SDL_GetWindowSize(window, &state.windowed.w, &state.windowed.h);
        coverDisplay(window);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, state.windowed.w, state.windowed.h);
        SDL_SetWindowPosition(window, state.windowed.x, state.windowed.y);
    }
}

bool fullScreen() {
    return state.on;
}

bool coversDisplay(SDL_Window* window) {
    const SDL_Rect display = displayBounds(window);
    SDL_Rect shown{};
    SDL_GetWindowPosition(window, &shown.x, &shown.y);
    SDL_GetWindowSize(window, &shown.w, &shown.h);
    return shown.x == display.x && shown.y == display.y && shown.w == display.w &&
           shown.h == display.h;
}

void reassertFullScreen(SDL_Window* window) {
    if (!state.on) return;
    if (state.byHand) {
        // state.windowed is left alone here, so it still holds the rectangle from before full
        // screen.
        coverDisplay(window);
        return;
    }
    // SDL asks nothing for a state it believes it has.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform::window
