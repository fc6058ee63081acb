#include "runner/text_reading.h"

#include <cstdint>

#include "platform/dos/files.h"

namespace runner {

int readTextLine(int file, char* buffer, int maxChars) {
    int stored = 0;
    int result = 0;
    while (stored < maxChars) {
        uint8_t byte = 0;
        if (dos::read(file, &byte, 1) != 1 || byte == END_MARKER) {
            result = -1;
            break;
        }
        if (byte == '\r') {
            dos::read(file, &byte, 1);  // the line feed after it
            break;
        }
        buffer[stored++] = static_cast<char>(byte);
    }
    buffer[stored] = '\0';
    return result;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int32_t readDecimal(const char* text) {
    while (isBlank(*text)) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > INT32_MAX) value = int64_t{INT32_MAX} + 1;  // saturates below
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(value);
}

}  // namespace runner
