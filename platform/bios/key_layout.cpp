/*
 * Translates key presses to BIOS key codes and characters back to keys, from constant tables and
 * without any state of its own. pressKey tries the groups of keys in turn: those with fixed codes,
 * function keys, the keypad and cursor block, then the main block, where the layout matters. The
 * order counts, because some scan codes belong to more than one group. layoutCharacter underlies
 * the main-block paths, and Ctrl and Alt codes go by the Latin character whatever the layout.
 */
#include "platform/bios/key_layout.h"

#include <cstring>
#include <initializer_list>

#include "platform/charset/cp866_literal.h"

namespace platform::bios {
namespace {

// A run of main-block keys with consecutive scan codes and the characters they type.
struct KeyRow {
    uint8_t firstScan;
    // The character at index i belongs to scan code firstScan + i. upper must be as long as lower,
    // because rowCharacter checks its index against lower alone.
    const char* lower;  // CP866
    const char* upper;
};

constexpr KeyRow LATIN_ROWS[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},  {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"}, {0x2B, "\\", "|"},
    {0x2C, "zxcvbnm,./", "ZXCVBNM<>?"},      {0x39, " ", " "},
};

// ЙЦУКЕН as the Russian DOS keyboard drivers laid it over the letter keys; the digit
// row and the other keys keep their Latin characters.
constexpr KeyRow CYRILLIC_ROWS[] = {
    {0x10, "йцукенгшщзхъ"_cp866, "ЙЦУКЕНГШЩЗХЪ"_cp866},
    {0x1E, "фывапролджэё"_cp866, "ФЫВАПРОЛДЖЭЁ"_cp866},
    {0x2C, "ячсмитьбю."_cp866, "ЯЧСМИТЬБЮ,"_cp866},
};

// Finds the row that covers the scan code and indexes into it: 0x12 in the row from 0x10 has index
// 2, 'e' or 'E'. 0 means that no row covers it.
template <size_t N>
uint8_t rowCharacter(const KeyRow (&rows)[N], uint8_t scan, bool shifted) {
    for (const KeyRow& row : rows) {
        size_t index = static_cast<size_t>(scan - row.firstScan);
        if (scan >= row.firstScan && index < std::strlen(row.lower))
            return static_cast<uint8_t>(shifted ? row.upper[index] : row.lower[index]);
    }
    return 0;
}

// The reverse of rowCharacter: 'E' is at index 2 of the row from 0x10, so it gives 0x12. Character
// 0 is ruled out because strchr would find the terminator.
template <size_t N>
uint8_t rowScan(const KeyRow (&rows)[N], uint8_t character) {
    for (const KeyRow& row : rows)
        for (const char* text : {row.lower, row.upper})
            if (const char* at = std::strchr(text, character); at != nullptr && character != 0)
                return static_cast<uint8_t>(row.firstScan + (at - text));
    return 0;
}

// Counts everything from 0x80 up as a letter, CP866 line-drawing characters included; letterLayout
// narrows that down.
bool isLetter(uint8_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character >= 0x80;
}

uint16_t withScan(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>(scan << 8 | character);
}

// Keys whose codes do not depend on the layout: normal, Shift, Ctrl, Alt.
struct FixedKey {
    uint8_t scan;
    // FIXED_KEYS is indexed by modifierColumn, CURSOR_KEYS by 0 or 1 for Ctrl. The columns a
    // cursor row leaves out are zero, which is NO_KEY.
    uint16_t codes[4];
};

constexpr FixedKey FIXED_KEYS[] = {
    {0x01, {0x011B, 0x011B, 0x011B, NO_KEY}},  // Esc
    {0x0E, {0x0E08, 0x0E08, 0x0E7F, NO_KEY}},  // Backspace
    {0x0F, {0x0F09, 0x0F00, NO_KEY, NO_KEY}},  // Tab
    {0x1C, {0x1C0D, 0x1C0D, 0x1C0A, NO_KEY}},  // Enter, keypad Enter
    {0x37, {0x372A, 0x372A, NO_KEY, NO_KEY}},  // keypad *
    {0x39, {0x3920, 0x3920, 0x3920, 0x3920}},  // Space
    {0x4A, {0x4A2D, 0x4A2D, NO_KEY, NO_KEY}},  // keypad -
    {0x4E, {0x4E2B, 0x4E2B, NO_KEY, NO_KEY}},  // keypad +
};

// The cursor keys of the keypad and of the grey block: normal and Ctrl.
constexpr FixedKey CURSOR_KEYS[] = {
    {0x47, {0x4700, 0x7700}}, {0x48, {0x4800, NO_KEY}}, {0x49, {0x4900, 0x8400}},
    {0x4B, {0x4B00, 0x7300}}, {0x4D, {0x4D00, 0x7400}}, {0x4F, {0x4F00, 0x7500}},
    {0x50, {0x5000, NO_KEY}}, {0x51, {0x5100, 0x7600}}, {0x52, {0x5200, NO_KEY}},
    {0x53, {0x5300, NO_KEY}},
};

// The '-' and '+' hold the places of 0x4A and 0x4E so that scan - 0x47 stays the index; pressKey
// answers those two keys from FIXED_KEYS.
constexpr char KEYPAD_CHARACTERS[] = "789-456+1230.";  // scan codes 0x47 to 0x53

// Alt outranks Ctrl and Ctrl outranks Shift, so Ctrl+Shift+Enter takes column 2, 0x1C0A.
int modifierColumn(Modifiers modifiers) {
    if (modifiers.alt) return 3;
    if (modifiers.ctrl) return 2;
    return modifiers.shift ? 1 : 0;
}

Press fixed(uint16_t code) {
    return Press{code, false};
}

Press functionKey(uint8_t scan, Modifiers modifiers) {
    constexpr uint8_t OFFSETS[4] = {0, 0x19, 0x23, 0x2D};  // F1: 3B, 54, 5E, 68
    return fixed(withScan(static_cast<uint8_t>(scan + OFFSETS[modifierColumn(modifiers)]), 0));
}

Press cursorKey(PcKey key, Modifiers modifiers) {
    // Shift reverses NumLock: with both on, keypad 7 is Home (0x4700); with Shift alone it types
    // '7' (0x4737).
    bool digits = !key.grey && modifiers.numLock != modifiers.shift;
    if (digits && !modifiers.ctrl && !modifiers.alt)
        return fixed(withScan(key.scan, static_cast<uint8_t>(KEYPAD_CHARACTERS[key.scan - 0x47])));
    if (modifiers.alt) return fixed(NO_KEY);
    for (const FixedKey& cursor : CURSOR_KEYS)
        if (cursor.scan == key.scan) return fixed(cursor.codes[modifiers.ctrl ? 1 : 0]);
    return fixed(NO_KEY);  // keypad 5 without NumLock
}

uint16_t ctrlCode(uint8_t scan) {
    uint8_t character = layoutCharacter(scan, false, Layout::LATIN);
    // Letters become control characters 1 to 26: Ctrl+C, on scan code 0x2E, gives 0x2E03.
    if (character >= 'a' && character <= 'z') return withScan(scan, character - 'a' + 1);
    switch (character) {
        case '[':
            return withScan(scan, 0x1B);
        case '\\':
            return withScan(scan, 0x1C);
        case ']':
            return withScan(scan, 0x1D);
        case '6':
            return withScan(scan, 0x1E);
        case '-':
            return withScan(scan, 0x1F);
        case '2':
            // The character is 0 but the scan code is not, so 0x0300 stays distinct from NO_KEY.
            return withScan(scan, 0x00);
        default:
            return NO_KEY;
    }
}

uint16_t altCode(uint8_t scan) {
    // The digit row gets scan codes of its own: Alt+1 turns 0x02 into 0x78 and gives 0x7800.
    if (scan >= 0x02 && scan <= 0x0D) return withScan(static_cast<uint8_t>(scan + 0x76), 0);
    uint8_t character = layoutCharacter(scan, false, Layout::LATIN);
    return character >= 'a' && character <= 'z' ? withScan(scan, 0) : NO_KEY;
}

Press mainBlockKey(uint8_t scan, Modifiers modifiers, Layout layout) {
    if (modifiers.alt) return fixed(altCode(scan));
    if (modifiers.ctrl) return fixed(ctrlCode(scan));
    // layoutCharacter falls back to the Latin rows, so on the Cyrillic layout digits also get
    // their full code here. On the Latin layout only the scan code is settled and the character is
    // awaited as text.
    if (layout == Layout::CYRILLIC && layoutCharacter(scan, false, layout) != 0)
        return fixed(withScan(scan, typedCharacter(scan, modifiers, layout)));
    return Press{withScan(scan, 0), true};
}

}  // namespace

Press pressKey(PcKey key, Modifiers modifiers, Layout layout) {
    // The main-block '/' has scan code 0x35 too, so the grey flag must be tested before the layout
    // lookup.
    if (key.grey && key.scan == 0x35)  // keypad /
        return fixed(modifiers.ctrl || modifiers.alt ? NO_KEY : 0x352F);
    // Comes before the keypad range, which contains 0x4A and 0x4E, and before the main block,
    // whose rows contain Space.
    for (const FixedKey& fixedKey : FIXED_KEYS)
        if (fixedKey.scan == key.scan) return fixed(fixedKey.codes[modifierColumn(modifiers)]);
    if (key.scan >= 0x3B && key.scan <= 0x44) return functionKey(key.scan, modifiers);
    if (key.scan >= 0x47 && key.scan <= 0x53) return cursorKey(key, modifiers);
    if (layoutCharacter(key.scan, false, Layout::LATIN) != 0)
        return mainBlockKey(key.scan, modifiers, layout);
    return fixed(NO_KEY);
}

uint8_t layoutCharacter(uint8_t scan, bool shifted, Layout layout) {
    if (layout == Layout::CYRILLIC) {
        if (uint8_t character = rowCharacter(CYRILLIC_ROWS, scan, shifted)) return character;
    }
    return rowCharacter(LATIN_ROWS, scan, shifted);
}

// Caps Lock shifts letters only; Shift with Caps Lock types small letters.
uint8_t typedCharacter(uint8_t scan, Modifiers modifiers, Layout layout) {
    uint8_t plain = layoutCharacter(scan, false, layout);
    // The layout decides what Caps Lock affects: key 0x1A stays '[' on Latin but turns into a
    // capital on Cyrillic.
    bool shifted = modifiers.shift != (modifiers.capsLock && isLetter(plain));
    return layoutCharacter(scan, shifted, layout);
}

// Leaves *layout untouched when it returns false, which storeKey relies on. In CP866 the Cyrillic
// letters are 0x80 to 0xAF and 0xE0 to 0xF1.
bool letterLayout(uint8_t character, Layout* layout) {
    if (!isLetter(character) || (character >= 0xB0 && character < 0xE0) || character > 0xF1)
        return false;
    *layout = character >= 0x80 ? Layout::CYRILLIC : Layout::LATIN;
    return true;
}

uint16_t characterCode(uint8_t character) {
    // Line-drawing characters are looked up in the Cyrillic rows as well, are not found, and so
    // get scan code 0.
    uint8_t scan = isLetter(character) && character >= 0x80 ? rowScan(CYRILLIC_ROWS, character)
                                                            : rowScan(LATIN_ROWS, character);
    return withScan(scan, character);
}

uint16_t fallbackCode(uint8_t scan, Modifiers modifiers) {
    return withScan(scan, typedCharacter(scan, modifiers, Layout::LATIN));
}

}  // namespace platform::bios
