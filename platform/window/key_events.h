#pragma once
// The desktop's key events turned into BIOS keys and shift flags, in the order they
// came. Right Ctrl pressed alone switches between Latin and ЙЦУКЕН.
#include <SDL.h>

#include <cstdint>

#include "platform/bios/key_layout.h"

namespace platform::window {

// Takes a KEYDOWN, KEYUP or TEXTINPUT event into the queue of key events.
void queueKeyEvent(const SDL_Event& event);
// Stores the queued keys into the BIOS buffer and sets the shift flags; nowMs is SDL's clock.
void processKeyEvents(uint64_t nowMs);
// When a held shift change is next due to be looked at (SDL's clock); 0 when none is, or
// while interrupts are off (nothing is taken in then).
uint64_t heldKeysDueMs();

platform::bios::Layout keyboardLayout();

}  // namespace platform::window
