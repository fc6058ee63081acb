/*
 * Checks how key presses and characters turn into the 16-bit codes a program reads from the BIOS
 * keyboard. A table drives pressKey, which takes a key, the modifiers and a layout and gives a
 * code plus a flag saying that the character is still to come as text. characterCode goes the
 * other way, from a CP866 byte to the key that types it, and must agree with the codes the key
 * scripts produce. fallbackCode gives the US character of a key from its scan code and modifiers
 * alone.
 */
#include "platform/bios/key_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "platform/charset/cp866.h"
#include "platform/headless/keys.h"

namespace platform::bios {
namespace {

constexpr Modifiers NONE{};
constexpr Modifiers SHIFT{.shift = true};
constexpr Modifiers CTRL{.ctrl = true};
constexpr Modifiers ALT{.alt = true};
constexpr Modifiers CAPS{.capsLock = true};
constexpr Modifiers SHIFT_CAPS{.shift = true, .capsLock = true};
constexpr Modifiers NUM{.numLock = true};
constexpr Modifiers SHIFT_NUM{.shift = true, .numLock = true};

// One row of the press table. The second value inside the key's braces separates keys that share a
// scan code: {0x47} is keypad 7, while {0x47, true} is the grey Home key.
struct PressCase {
    const char* name;
    PcKey key;
    Modifiers modifiers;
    Layout layout;
    // The high byte is usually the scan code and the low byte the character, so Enter is 0x1C0D.
    // Some combinations have a high byte of their own, such as 0x54 for Shift+F1, whose key is
    // 0x3B.
    uint16_t code;
    // Needed beside the code because the code alone is ambiguous: a plain Latin A and Alt+A both
    // give 0x1E00, but only the plain one waits for text.
    bool awaitsText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PressCase. A failing case is then shown by its name and not as raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class PressKey : public testing::TestWithParam<PressCase> {};

TEST_P(PressKey, GivesTheBiosCode) {
    const PressCase& c = GetParam();
    Press press = pressKey(c.key, c.modifiers, c.layout);
    // Both codes are compared as hexadecimal text so that a failure reads 0x1E61 and not 7777.
    char got[16];
    std::snprintf(got, sizeof got, "0x%04X", press.code);
    char want[16];
    std::snprintf(want, sizeof want, "0x%04X", c.code);
    EXPECT_STREQ(got, want);
    EXPECT_EQ(press.awaitsText, c.awaitsText);
}

constexpr Layout LAT = Layout::LATIN;
constexpr Layout CYR = Layout::CYRILLIC;

// Shift reverses NumLock on the keypad: 7 gives 0x4737 with NumLock and 0x4700 with both, while
// Shift alone turns 3 into 0x5133. The grey keys ignore both. In the Cyrillic layout Caps Lock
// reverses Shift for letters only, so the / key still gives a full stop.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressKey,
    testing::Values(
        PressCase{"Esc", {0x01}, NONE, LAT, 0x011B, false},
        PressCase{"Enter", {0x1C}, NONE, LAT, 0x1C0D, false},
        PressCase{"keypad Enter", {0x1C, true}, NONE, CYR, 0x1C0D, false},
        PressCase{"Ctrl+Enter", {0x1C}, CTRL, LAT, 0x1C0A, false},
        PressCase{"Backspace", {0x0E}, NONE, LAT, 0x0E08, false},
        PressCase{"Tab", {0x0F}, NONE, LAT, 0x0F09, false},
        PressCase{"Shift+Tab", {0x0F}, SHIFT, LAT, 0x0F00, false},
        PressCase{"Space", {0x39}, NONE, CYR, 0x3920, false},
        PressCase{"Shift+Space", {0x39}, SHIFT, LAT, 0x3920, false},
        PressCase{"grey Home with NumLock", {0x47, true}, NUM, LAT, 0x4700, false},
        PressCase{"grey Left", {0x4B, true}, SHIFT, LAT, 0x4B00, false},
        PressCase{"grey Delete", {0x53, true}, NONE, LAT, 0x5300, false},
        PressCase{"keypad 7 with NumLock", {0x47}, NUM, LAT, 0x4737, false},
        PressCase{"keypad . with NumLock", {0x53}, NUM, CYR, 0x532E, false},
        PressCase{"Shift+keypad 7 with NumLock", {0x47}, SHIFT_NUM, LAT, 0x4700, false},
        PressCase{"Shift+keypad 3 without NumLock", {0x51}, SHIFT, LAT, 0x5133, false},
        PressCase{"keypad 5 without NumLock", {0x4C}, NONE, LAT, NO_KEY, false},
        PressCase{"Ctrl+PgUp", {0x49, true}, CTRL, LAT, 0x8400, false},
        PressCase{"Ctrl+PgDn", {0x51, true}, CTRL, LAT, 0x7600, false},
        PressCase{"Ctrl+Home", {0x47, true}, CTRL, LAT, 0x7700, false},
        PressCase{"Alt+Up", {0x48, true}, ALT, LAT, NO_KEY, false},
        PressCase{"grey +", {0x4E}, NONE, LAT, 0x4E2B, false},
        PressCase{"grey -", {0x4A}, NUM, LAT, 0x4A2D, false},
        PressCase{"grey *", {0x37}, NONE, CYR, 0x372A, false},
        PressCase{"grey /", {0x35, true}, NONE, CYR, 0x352F, false},
        PressCase{"F1", {0x3B}, NONE, LAT, 0x3B00, false},
        PressCase{"F10", {0x44}, NONE, LAT, 0x4400, false},
        PressCase{"Shift+F1", {0x3B}, SHIFT, LAT, 0x5400, false},
        PressCase{"Ctrl+F10", {0x44}, CTRL, LAT, 0x6700, false},
        PressCase{"Alt+F1", {0x3B}, ALT, LAT, 0x6800, false},
        PressCase{"Ctrl+A", {0x1E}, CTRL, CYR, 0x1E01, false},
        PressCase{"Ctrl+[", {0x1A}, CTRL, LAT, 0x1A1B, false},
        PressCase{"Ctrl+;", {0x27}, CTRL, LAT, NO_KEY, false},
        PressCase{"Alt+A", {0x1E}, ALT, LAT, 0x1E00, false},
        PressCase{"Alt+1", {0x02}, ALT, LAT, 0x7800, false},
        PressCase{"Alt+=", {0x0D}, ALT, LAT, 0x8300, false},
        PressCase{"Latin letter waits for the desktop's text", {0x1E}, NONE, LAT, 0x1E00, true},
        PressCase{"Latin digit waits for the desktop's text", {0x02}, SHIFT, LAT, 0x0200, true},
        PressCase{"ЙЦУКЕН F is а", {0x21}, NONE, CYR, 0x21A0, false},
        PressCase{"ЙЦУКЕН Shift+F is А", {0x21}, SHIFT, CYR, 0x2180, false},
        PressCase{"ЙЦУКЕН Caps Lock P is З", {0x19}, CAPS, CYR, 0x1987, false},
        PressCase{"ЙЦУКЕН Shift with Caps Lock ; is ж", {0x27}, SHIFT_CAPS, CYR, 0x27A6, false},
        PressCase{"ЙЦУКЕН ` is ё", {0x29}, NONE, CYR, 0x29F1, false},
        PressCase{"ЙЦУКЕН . is ю", {0x34}, NONE, CYR, 0x34EE, false},
        PressCase{"ЙЦУКЕН / is .", {0x35}, NONE, CYR, 0x352E, false},
        PressCase{"ЙЦУКЕН Shift+/ is ,", {0x35}, SHIFT, CYR, 0x352C, false},
        PressCase{"ЙЦУКЕН Caps Lock leaves / alone", {0x35}, CAPS, CYR, 0x352E, false},
        PressCase{"ЙЦУКЕН keeps the digits", {0x03}, SHIFT, CYR, 0x0340, false},
        PressCase{"F11 is no key of function 0", {0x57}, NONE, LAT, NO_KEY, false}));

struct CharacterCase {
    uint8_t character;
    uint16_t code;
};

TEST(CharacterCode, CyrillicComesFromTheRussianLayoutTheRestFromTheUs) {
    // This is not a plain inverse of pressKey: a full stop gets the US key, 0x342E, although the
    // Russian layout also types it as 0x352E. A character that no key types has a zero high byte.
    const CharacterCase cases[] = {
        {0xAF, 0x22AF},  // п on the G key
        {0x9F, 0x2C9F},  // Я on the Z key
        {0xF0, 0x29F0},  // Ё on the ` key
        {0xF1, 0x29F1},  // ё
        {0x97, 0x2D97},  // Ч on the X key
        {'a', 0x1E61},  {'Z', 0x2C5A}, {'.', 0x342E}, {',', 0x332C},  {'?', 0x353F},
        {' ', 0x3920},  {'7', 0x0837}, {'"', 0x2822}, {0xC4, 0x00C4},  // ─ is on no key
        {0xFC, 0x00FC},                                                // №
    };
    for (const CharacterCase& c : cases)
        EXPECT_EQ(characterCode(c.character), c.code)
            << "character 0x" << std::hex << int(c.character);
}

// A script's typed text and the desktop's typed text must reach the program alike.
TEST(CharacterCode, AgreesWithTheKeyScriptsTypedCharacters) {
    // The counter is an int because a uint8_t would wrap from 0xFF to 0 and the loop would never
    // end.
    for (int byte = 0x20; byte < 0x100; ++byte) {
        platform::headless::ScriptKey scripted;
        // Characters that a script cannot type have no code to compare with, so they are passed
        // over.
        if (!platform::headless::typedKey(platform::charset::toUnicode(static_cast<uint8_t>(byte)),
                                          &scripted))
            continue;
        EXPECT_EQ(characterCode(static_cast<uint8_t>(byte)), scripted.code)
            << "character 0x" << std::hex << byte;
    }
}

// Shift and Caps Lock cancel out on a letter, giving 0x1E61 again. On the 1 key Caps Lock changes
// nothing, and Shift gives the exclamation mark, 0x21.
TEST(FallbackCode, TypesTheUsCharacterWithCapsLockOnLettersOnly) {
    EXPECT_EQ(fallbackCode(0x1E, NONE), 0x1E61);
    EXPECT_EQ(fallbackCode(0x1E, CAPS), 0x1E41);
    EXPECT_EQ(fallbackCode(0x1E, SHIFT_CAPS), 0x1E61);
    EXPECT_EQ(fallbackCode(0x02, CAPS), 0x0231);
    EXPECT_EQ(fallbackCode(0x02, SHIFT), 0x0221);
}

}  // namespace
}  // namespace platform::bios
