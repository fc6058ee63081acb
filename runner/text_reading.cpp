#include "runner/text_reading.h"

#include <cstdint>

#include "platform/dos/files.h"

namespace runner {

namespace {

// After a CR: an LF belongs to the line end, any other byte to what follows.
void takeLineFeed(int file) {
    uint8_t byte = 0;
    if (platform::dos::read(file, &byte, 1) == 1 && byte != '\n')
        platform::dos::seek(file, -1, platform::dos::SEEK_FROM_CURRENT);
}

// After a Ctrl-Z under LAST_ENDS: the first byte that is not one, or -1 at the file's end.
int byteAfterMarkers(int file) {
    uint8_t byte = END_MARKER;
    while (byte == END_MARKER)
        if (platform::dos::read(file, &byte, 1) != 1) return -1;
    return byte;
}

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int readLineByte(int file, MarkerRule rule) {
    uint8_t byte = 0;
    if (platform::dos::read(file, &byte, 1) != 1) return FILE_END;
    if (byte == END_MARKER) {
        if (rule == MarkerRule::ANY_ENDS) return FILE_END;
        int next = byteAfterMarkers(file);
        if (next < 0) return FILE_END;
        byte = static_cast<uint8_t>(next);
    }
    if (byte == '\r') takeLineFeed(file);
    if (byte == '\r' || byte == '\n') return LINE_END;
    return byte;
}

int readTextLine(int file, char* buffer, int maxChars, MarkerRule rule, int32_t* length) {
    int32_t count = 0;
    int stored = 0;
    int byte = readLineByte(file, rule);
    for (; byte >= 0; byte = readLineByte(file, rule), ++count)
        if (stored < maxChars) buffer[stored++] = static_cast<char>(byte);
    buffer[stored] = '\0';
    if (length != nullptr) *length = count;
    return byte == FILE_END ? -1 : 0;
}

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
