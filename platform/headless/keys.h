#pragma once
// The keys of a key script: key names and typed characters as 16-bit BIOS codes
// (scan code high, character low), with the shift flags held while the key is read.
#include <cstdint>
#include <string>

namespace platform::headless {

struct ScriptKey {
    uint16_t code = 0;
    uint8_t shiftFlags = 0;
};

// A key name of the script (Esc, F1, Ctrl+PgUp, Shift+Space, 0xHHHH, ...); false when unknown.
bool namedKey(const std::string& name, ScriptKey* key);
// A typed character (a Unicode code point): Cyrillic letters on the Russian layout, other
// characters on the US layout; false when CP866 has no such character.
bool typedKey(uint32_t codePoint, ScriptKey* key);

}  // namespace platform::headless
