// Key names and the two keyboard layouts of typed text.
#include "platform/headless/keys.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/text/cp866.h"

namespace headless {

namespace {

struct KeyName {
    const char* name;
    uint16_t code;
};

constexpr KeyName NAMES[] = {
    {"Esc", bios::KEY_ESC},
    {"Enter", bios::KEY_ENTER},
    {"Tab", bios::KEY_TAB},
    {"Backspace", bios::KEY_BACKSPACE},
    {"Space", bios::KEY_SPACE},
    {"Up", bios::KEY_UP},
    {"Down", bios::KEY_DOWN},
    {"Left", bios::KEY_LEFT},
    {"Right", bios::KEY_RIGHT},
    {"Home", bios::KEY_HOME},
    {"End", bios::KEY_END},
    {"PgUp", bios::KEY_PGUP},
    {"PgDn", bios::KEY_PGDN},
    {"Ins", bios::KEY_INS},
    {"Del", bios::KEY_DEL},
    {"Ctrl+PgUp", bios::KEY_CTRL_PGUP},
    {"Ctrl+PgDn", bios::KEY_CTRL_PGDN},
    {"Grey+", bios::KEY_GREY_PLUS},
    {"Grey-", bios::KEY_GREY_MINUS},
    {"Grey*", bios::KEY_GREY_STAR},
};

constexpr uint16_t F1_SCAN = 0x3B;

// The US layout: each row of keys from its first scan code, unshifted and shifted.
struct LayoutRow {
    uint8_t firstScan;
    const char* plain;
    const char* shifted;
};

constexpr LayoutRow US_ROWS[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

// The Russian ЙЦУКЕН layout on the same keys, as UTF-8 rows.
struct CyrillicRow {
    uint8_t firstScan;
    const char* letters;  // small letters; the capitals share the keys
};

constexpr CyrillicRow RU_ROWS[] = {
    {0x10, "йцукенгшщзхъ"},
    {0x1E, "фывапролджэё"},
    {0x2C, "ячсмитьбю"},
};

constexpr uint8_t SPACE_SCAN = 0x39;

uint16_t keyCode(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>((scan << 8) | character);
}

bool usKey(uint32_t codePoint, ScriptKey* key) {
    if (codePoint == ' ') {
        key->code = keyCode(SPACE_SCAN, ' ');
        return true;
    }
    for (const LayoutRow& row : US_ROWS) {
        for (const char* keys : {row.plain, row.shifted}) {
            bool ascii = codePoint > 0 && codePoint < 0x80;
            const char* at = ascii ? std::strchr(keys, static_cast<int>(codePoint)) : nullptr;
            if (at != nullptr) {
                key->code = keyCode(static_cast<uint8_t>(row.firstScan + (at - keys)),
                                    static_cast<uint8_t>(codePoint));
                return true;
            }
        }
    }
    return false;
}

// The key of a Cyrillic letter in CP866; a capital shares the key of its small letter.
bool russianKey(int byte, ScriptKey* key) {
    for (const CyrillicRow& row : RU_ROWS) {
        std::string letters = cp866::fromUtf8(row.letters);
        for (size_t i = 0; i < letters.size(); ++i) {
            uint8_t small = static_cast<uint8_t>(letters[i]);
            uint32_t capital = cp866::toUnicode(small) - (small == 0xF1 ? 0x50 : 0x20);
            if (byte == small || byte == cp866::fromUnicode(capital)) {
                key->code =
                    keyCode(static_cast<uint8_t>(row.firstScan + i), static_cast<uint8_t>(byte));
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool namedKey(const std::string& name, ScriptKey* key) {
    *key = ScriptKey{};
    for (const KeyName& entry : NAMES) {
        if (strcasecmp(entry.name, name.c_str()) == 0) {
            key->code = entry.code;
            return true;
        }
    }
    if (strcasecmp(name.c_str(), "Shift+Space") == 0) {
        *key = {bios::KEY_SPACE, bios::SHIFT_LEFT};
        return true;
    }
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        char* end = nullptr;
        long number = std::strtol(name.c_str() + 1, &end, 10);
        if (*end == '\0' && end != name.c_str() + 1 && number >= 1 && number <= 10) {
            key->code = static_cast<uint16_t>((F1_SCAN + number - 1) << 8);
            return true;
        }
    }
    if (name.size() == 6 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* end = nullptr;
        unsigned long code = std::strtoul(name.c_str() + 2, &end, 16);
        if (*end == '\0' && std::strspn(name.c_str() + 2, "0123456789abcdefABCDEF") == 4) {
            key->code = static_cast<uint16_t>(code);
            return true;
        }
    }
    return false;
}

bool typedKey(uint32_t codePoint, ScriptKey* key) {
    *key = ScriptKey{};
    if (usKey(codePoint, key)) return true;
    int byte = cp866::fromUnicode(codePoint);
    if (byte < 0) return false;
    if (russianKey(byte, key)) return true;
    key->code = static_cast<uint8_t>(byte);  // no key of either layout: the character alone
    return true;
}

}  // namespace headless
