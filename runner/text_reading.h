#pragma once
// Reading the runner's text files (configuration, roster) and the decimal numbers in
// them and in typed entries. Bytes are taken raw: no text-mode translation. A line
// ends with CR LF, CR or LF, and is read whole however long it is.
#include <cstdint>

namespace runner {

constexpr uint8_t END_MARKER = 0x1A;  // Ctrl-Z ends a text file

// What a Ctrl-Z means to a reader.
enum class MarkerRule : uint8_t {
    ANY_ENDS,   // every Ctrl-Z ends the file (the configuration)
    LAST_ENDS,  // only one with nothing but Ctrl-Z after it does; others are skipped, so
                // lines added after the marker by another tool are read (the roster)
};

constexpr int LINE_END = -1;  // readLineByte: the line ended (its line end is read)
constexpr int FILE_END = -2;  // readLineByte: the file ended

// The next byte of the line being read, LINE_END or FILE_END.
int readLineByte(int file, MarkerRule rule);

// Reads one line into buffer (maxChars + 1 bytes, always NUL-terminated), keeping its
// first maxChars bytes and reading the rest to the line end. *length (when given) gets
// the whole line's length. Returns 0 when more may follow, -1 when the end of the file
// or its Ctrl-Z ended the line.
int readTextLine(int file, char* buffer, int maxChars, MarkerRule rule = MarkerRule::ANY_ENDS,
                 int32_t* length = nullptr);

// The decimal reading rule: leading white space skipped, an optional sign, then
// digits up to the first other character; no digits give 0. Saturates at the 32-bit
// limits instead of overflowing.
int32_t readDecimal(const char* text);

}  // namespace runner
