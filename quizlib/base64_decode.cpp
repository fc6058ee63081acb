/*
 * Decodes Base64 by gathering six bits a character and writing three bytes after every fourth one;
 * two or three characters left at the end give one or two bytes more.
 */
#include "quizlib/base64_decode.h"

#include <cstdint>

namespace quizlib {

namespace {

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

bool decodeBase64(const std::string& text, std::string* bytes) {
    bytes->clear();
    uint32_t bits = 0;
    int count = 0, padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = valueOf(c);
        // After the first = only blanks and further = may come.
        if (value < 0 || padding > 0) return false;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count % 4 == 0) {
            bytes->push_back(static_cast<char>(bits >> 16));
            bytes->push_back(static_cast<char>(bits >> 8));
            bytes->push_back(static_cast<char>(bits));
            bits = 0;
        }
    }
    const int tail = count % 4;
    // One character left over holds six bits, too few for a byte. Padding may be missing, but when
    // present it must fill up the last group of four.
    if (tail == 1 || padding > 2 || (padding > 0 && (tail + padding) % 4 != 0)) return false;
    // "TQ==" leaves 19 and 16, so bits is 19 * 64 + 16 = 1232, and 1232 >> 4 is 77, the letter M.
    if (tail == 2) bytes->push_back(static_cast<char>(bits >> 4));
    if (tail == 3) {
        bytes->push_back(static_cast<char>(bits >> 10));
        bytes->push_back(static_cast<char>(bits >> 2));
    }
    return true;
}

}  // namespace quizlib
