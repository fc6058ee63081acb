#pragma once
// The editing of a typed line as DOS function 0x0A does it, apart from how the line is
// shown: the console's line input and the runner's code box on the graphics screen
// both take their keys through it.
#include <cstdint>

namespace platform::dos {

enum class LineEdit : uint8_t {
    NONE,     // a key without a character, or a control character (Tab, Ctrl-Z, ...)
    ADDED,    // a character at the end of the line
    ERASED,   // Backspace took the last one off
    CLEARED,  // Esc: the line is empty again
    REFUSED,  // a character past the limit: the caller rings the bell
    ENTERED,  // Enter: the line is done, its text ended with a NUL
};

struct TypedLine {
    char* text = nullptr;  // maxChars + 1 bytes
    int maxChars = 0;
    int count = 0;
};

LineEdit editLine(TypedLine* line, uint16_t key);

}  // namespace platform::dos
