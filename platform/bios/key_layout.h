#pragma once
// What a key of the PC keyboard gives through the BIOS keyboard service (function 0):
// scan code (set 1) in the high byte, CP866 character in the low byte, on the US and
// the Russian ЙЦУКЕН layouts. Leaves out the extended codes function 0 never returns.
#include <cstdint>

namespace platform::bios {

constexpr uint16_t NO_KEY = 0;  // function 0 gives nothing for this key

enum class Layout : uint8_t { LATIN, CYRILLIC };

// A physical key: its scan code, and whether it is a grey key (E0 prefix: the cursor
// block, keypad Enter and /), which ignores NumLock.
struct PcKey {
    uint8_t scan = 0;
    bool grey = false;
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool capsLock = false;
    bool numLock = false;
};

// What a press gives: a code to store now, or (awaitsText) the scan code waits for the
// character the desktop's layout types with it.
struct Press {
    uint16_t code = NO_KEY;
    bool awaitsText = false;
};

Press pressKey(PcKey key, Modifiers modifiers, Layout layout);

// The character a main-block key types on a layout (CP866), 0 when it types none there.
uint8_t layoutCharacter(uint8_t scan, bool shifted, Layout layout);
// The character a main-block key types with these Shift and Caps Lock on a layout
// (Caps Lock shifts letters only), 0 when it types none there.
uint8_t typedCharacter(uint8_t scan, Modifiers modifiers, Layout layout);
// Whether the character (CP866) is a letter, and of which layout.
bool letterLayout(uint8_t character, Layout* layout);
// The code of a typed character: the key that types it on ЙЦУКЕН for Cyrillic letters,
// on the US layout for the rest, scan code 0 when no key does.
uint16_t characterCode(uint8_t character);
// The code of a key that waited for text, when the desktop sent none: its US character.
uint16_t fallbackCode(uint8_t scan, Modifiers modifiers);

}  // namespace platform::bios
