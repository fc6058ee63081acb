/*
 * Decides, once the kiosk is on, which SDL events are kept from the program. Before enterKiosk all
 * of them pass, and nothing here switches it off again.
 */
#include "platform/window/kiosk.h"

#include "platform/machine/frontend.h"
#include "platform/window/screen.h"

namespace platform::window {
namespace {

struct Kiosk {
    bool on = false;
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

}  // namespace

void enterKiosk() {
    state.on = true;
    lockScreen();
}

bool kioskKeeps(const SDL_Event& event) {
    if (!state.on) return false;
    if (event.type == SDL_KEYDOWN) return keepsKey(event.key);
    // The text a Ctrl+Alt key may give on some layouts.
    const SDL_Keymod held = SDL_GetModState();
    return event.type == SDL_TEXTINPUT && (held & KMOD_CTRL) != 0 && (held & KMOD_ALT) != 0;
}

}  // namespace platform::window
