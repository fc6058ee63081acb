// Key names of the script, and the keys that type its text.
#include "platform/headless/keys.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "platform/bios/key_layout.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866.h"

namespace platform::headless {

namespace {

struct KeyName {
    const char* name;
    uint16_t code;
};

constexpr KeyName NAMES[] = {
    {"Esc", platform::bios::KEY_ESC},
    {"Enter", platform::bios::KEY_ENTER},
    {"Tab", platform::bios::KEY_TAB},
    {"Backspace", platform::bios::KEY_BACKSPACE},
    {"Space", platform::bios::KEY_SPACE},
    {"Up", platform::bios::KEY_UP},
    {"Down", platform::bios::KEY_DOWN},
    {"Left", platform::bios::KEY_LEFT},
    {"Right", platform::bios::KEY_RIGHT},
    {"Home", platform::bios::KEY_HOME},
    {"End", platform::bios::KEY_END},
    {"PgUp", platform::bios::KEY_PGUP},
    {"PgDn", platform::bios::KEY_PGDN},
    {"Ins", platform::bios::KEY_INS},
    {"Del", platform::bios::KEY_DEL},
    {"Ctrl+PgUp", platform::bios::KEY_CTRL_PGUP},
    {"Ctrl+PgDn", platform::bios::KEY_CTRL_PGDN},
    {"Grey+", platform::bios::KEY_GREY_PLUS},
    {"Grey-", platform::bios::KEY_GREY_MINUS},
    {"Grey*", platform::bios::KEY_GREY_STAR},
};

// F1 to F10 have consecutive scan codes from here.
constexpr uint16_t F1_SCAN = 0x3B;

}  // namespace

// Tries the table, Shift+Space, the function keys and then a raw hex code, and stops at the first
// match. The key is reset first, so an unknown name leaves code 0 and no shift flags.
bool namedKey(const std::string& name, ScriptKey* key) {
    *key = ScriptKey{};
    for (const KeyName& entry : NAMES) {
        if (strcasecmp(entry.name, name.c_str()) == 0) {
            key->code = entry.code;
            return true;
        }
    }
    // Kept out of the table because an entry there holds only a code, and this name also needs a
    // shift flag.
    if (strcasecmp(name.c_str(), "Shift+Space") == 0) {
        *key = {platform::bios::KEY_SPACE, platform::bios::SHIFT_LEFT};
        return true;
    }
    // An empty name is harmless here: name[0] is then the terminating zero, and no form matches.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        char* end = nullptr;
        long number = std::strtol(name.c_str() + 1, &end, 10);
        // The end checks reject a bare F and trailing characters such as F1x.
        if (*end == '\0' && end != name.c_str() + 1 && number >= 1 && number <= 10) {
            // The character byte stays 0: F3 gives (0x3B + 2) << 8 = 0x3D00.
            key->code = static_cast<uint16_t>((F1_SCAN + number - 1) << 8);
            return true;
        }
    }
    if (name.size() == 6 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* end = nullptr;
        unsigned long code = std::strtoul(name.c_str() + 2, &end, 16);
        // strtoul alone would also take a sign or leading blanks, as in 0x-123, so all four
        // characters must be hex digits. Four digits always fit the 16-bit code.
        if (*end == '\0' && std::strspn(name.c_str() + 2, "0123456789abcdefABCDEF") == 4) {
            key->code = static_cast<uint16_t>(code);
            return true;
        }
    }
    return false;
}

// Only the code is filled in; the shift flags stay 0 even for a capital letter. On failure the key
// is left reset.
bool typedKey(uint32_t codePoint, ScriptKey* key) {
    *key = ScriptKey{};
    int byte = platform::charset::fromUnicode(codePoint);
    if (byte < 0) return false;
    // The key that types it, as the window's keyboard gives it.
    key->code = platform::bios::characterCode(static_cast<uint8_t>(byte));
    return true;
}

}  // namespace platform::headless
