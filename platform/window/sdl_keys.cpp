/*
 * Turns an SDL scan code into the PC key at the same place on the keyboard. Where SDL numbers keys
 * in sequence, the distance from the first code of the run either indexes a table or is added to
 * the run's first PC code; the remaining keys are looked up in a list of pairs. The tables are
 * constant, so calls share no changing state and may come in any order.
 */
#include "platform/window/sdl_keys.h"

namespace platform::window {
namespace {

struct KeyPair {
    SDL_Scancode scancode;
    platform::bios::PcKey key;
};

// Letters and digits run in order in SDL's numbering; the PC numbers them by rows.
constexpr uint8_t LETTER_SCANS[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Indexed in SDL's order, 1 to 9 and then 0: keypad 7 has index 6 and gives 0x47.
constexpr uint8_t KEYPAD_DIGIT_SCANS[10] = {0x4F, 0x50, 0x51, 0x4B, 0x4C,
                                            0x4D, 0x47, 0x48, 0x49, 0x52};  // KP_1 ... KP_0

// The true flag tells apart keys that share a code: Insert and keypad 0 are both 0x52, and only
// Insert carries the flag.
constexpr KeyPair OTHER_KEYS[] = {
    {SDL_SCANCODE_RETURN, {0x1C}},          {SDL_SCANCODE_ESCAPE, {0x01}},
    {SDL_SCANCODE_BACKSPACE, {0x0E}},       {SDL_SCANCODE_TAB, {0x0F}},
    {SDL_SCANCODE_SPACE, {0x39}},           {SDL_SCANCODE_MINUS, {0x0C}},
    {SDL_SCANCODE_EQUALS, {0x0D}},          {SDL_SCANCODE_LEFTBRACKET, {0x1A}},
    {SDL_SCANCODE_RIGHTBRACKET, {0x1B}},    {SDL_SCANCODE_BACKSLASH, {0x2B}},
    {SDL_SCANCODE_NONUSHASH, {0x2B}},       {SDL_SCANCODE_SEMICOLON, {0x27}},
    {SDL_SCANCODE_APOSTROPHE, {0x28}},      {SDL_SCANCODE_GRAVE, {0x29}},
    {SDL_SCANCODE_COMMA, {0x33}},           {SDL_SCANCODE_PERIOD, {0x34}},
    {SDL_SCANCODE_SLASH, {0x35}},           {SDL_SCANCODE_NONUSBACKSLASH, {0x2B}},
    {SDL_SCANCODE_INSERT, {0x52, true}},    {SDL_SCANCODE_HOME, {0x47, true}},
    {SDL_SCANCODE_PAGEUP, {0x49, true}},    {SDL_SCANCODE_DELETE, {0x53, true}},
    {SDL_SCANCODE_END, {0x4F, true}},       {SDL_SCANCODE_PAGEDOWN, {0x51, true}},
    {SDL_SCANCODE_RIGHT, {0x4D, true}},     {SDL_SCANCODE_LEFT, {0x4B, true}},
    {SDL_SCANCODE_DOWN, {0x50, true}},      {SDL_SCANCODE_UP, {0x48, true}},
    {SDL_SCANCODE_KP_DIVIDE, {0x35, true}}, {SDL_SCANCODE_KP_MULTIPLY, {0x37}},
    {SDL_SCANCODE_KP_MINUS, {0x4A}},        {SDL_SCANCODE_KP_PLUS, {0x4E}},
    {SDL_SCANCODE_KP_ENTER, {0x1C, true}},  {SDL_SCANCODE_KP_PERIOD, {0x53}},
};

}  // namespace

platform::bios::PcKey pcKeyOf(SDL_Scancode scancode) {
    // Q lies 16 past A, so it takes LETTER_SCANS[16], which is 0x10.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return platform::bios::PcKey{LETTER_SCANS[scancode - SDL_SCANCODE_A]};
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)  // 1 ... 9, 0: 02 ... 0B
        return platform::bios::PcKey{static_cast<uint8_t>(0x02 + (scancode - SDL_SCANCODE_1))};
    // F10 gives 0x3B + 9 = 0x44; F11 lies outside the run and is not in the list either, so it
    // ends at the empty key.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return platform::bios::PcKey{static_cast<uint8_t>(0x3B + (scancode - SDL_SCANCODE_F1))};
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0)
        return platform::bios::PcKey{KEYPAD_DIGIT_SCANS[scancode - SDL_SCANCODE_KP_1]};
    for (const KeyPair& pair : OTHER_KEYS)
        if (pair.scancode == scancode) return pair.key;
    return platform::bios::PcKey{};
}

}  // namespace platform::window
