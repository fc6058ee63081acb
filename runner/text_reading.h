#pragma once
// Reading the runner's text files (configuration, roster) and the decimal numbers in
// them and in typed entries. Bytes are taken raw: no text-mode translation.
#include <cstdint>

namespace runner {

constexpr uint8_t END_MARKER = 0x1A;  // Ctrl-Z ends a text file

// Reads one line of at most maxChars bytes into buffer (maxChars + 1 bytes, always
// NUL-terminated). CR ends the line and the byte after it is dropped; a longer line
// is cut and its rest read as the next line. Returns 0 when more may follow, -1 when
// the end of the file or a Ctrl-Z ended the line.
int readTextLine(int file, char* buffer, int maxChars);

// The decimal reading rule: leading white space skipped, an optional sign, then
// digits up to the first other character; no digits give 0. Saturates at the 32-bit
// limits instead of overflowing.
int32_t readDecimal(const char* text);

}  // namespace runner
