#include "platform/window/kiosk.h"

#include "platform/machine/frontend.h"
#include "platform/window/screen.h"

namespace platform::window {
namespace {

// Time for a manager to finish what it was doing before the window is looked at again.
constexpr uint64_t SETTLE_MS = 100;

struct Kiosk {
    bool on = false;
    uint64_t checkDueMs = 0;  // when to see whether the window is still held; 0 for never
};

Kiosk state;

bool isModifier(SDL_Scancode scancode) {
    return scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI;
}

bool keepsKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Modifiers pass even with Ctrl and Alt both down, so this comes before the test for that
    // pair.
    if (isModifier(scancode)) return false;
    if (scancode == SDL_SCANCODE_F4 && alt && !ctrl) {
        // A held key repeats, but asks to close only once. With Ctrl down as well, F4 is just
        // swallowed below.
        if (!key.repeat) platform::machine::requestClose();
        return true;
    }
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    return (ctrl && alt) || scancode == SDL_SCANCODE_F11 || (enter && alt);
}

// The window was hidden, minimized, moved, resized or lost the focus.
bool loosensHold(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return true;
        default:
            return false;
    }
}

}  // namespace

void enterKiosk() {
    state.on = true;
    lockScreen();
    state.checkDueMs = SDL_GetTicks64() + SETTLE_MS;
}

bool kioskKeeps(const SDL_Event& event) {
    if (!state.on) return false;
    if (event.type == SDL_WINDOWEVENT && loosensHold(event.window) && state.checkDueMs == 0)
        state.checkDueMs = SDL_GetTicks64() + SETTLE_MS;
    if (event.type == SDL_KEYDOWN) return keepsKey(event.key);
    // The text a Ctrl+Alt key may give on some layouts.
    const SDL_Keymod held = SDL_GetModState();
    return event.type == SDL_TEXTINPUT && (held & KMOD_CTRL) != 0 && (held & KMOD_ALT) != 0;
}

void holdKiosk(uint64_t nowMs) {
    if (state.checkDueMs == 0 || nowMs < state.checkDueMs) return;
    if (screenHeld()) {
        state.checkDueMs = 0;
        return;
    }
    reclaimScreen();
    state.checkDueMs = nowMs + SETTLE_MS;  // then look again
}

uint64_t kioskCheckDueMs() {
    return state.checkDueMs;
}

}  // namespace platform::window
