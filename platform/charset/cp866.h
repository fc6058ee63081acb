#pragma once
// CP866, the programs' character set, and its conversion to and from Unicode.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::charset {

// The Unicode code point of a CP866 byte (0x00-0x1F as the IBM symbols, except for
// the controls the console acts on when toUtf8 is asked for text).
uint32_t toUnicode(uint8_t byte);
// The CP866 byte of a code point, or -1 when CP866 has none.
int fromUnicode(uint32_t codePoint);
// Converts CP866 text to UTF-8, keeping CR, LF, TAB, BEL and BS as they are.
std::string toUtf8(const char* text, size_t count);
// Converts CP866 text to UTF-8 as the screen shows it: every byte its symbol, controls too.
std::string glyphsToUtf8(const char* text, size_t count);
// Converts UTF-8 text to CP866; characters CP866 lacks become '?'.
std::string fromUtf8(const std::string& utf8);
// Decodes UTF-8 into code points; false when the text is not well-formed UTF-8.
bool decodeUtf8(const std::string& utf8, std::vector<uint32_t>* codePoints);

}  // namespace platform::charset
