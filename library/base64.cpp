/*
 * Turns bytes into Base64 text and back, 24 bits at a time: three bytes on one side, four digits
 * on the other. Both directions handle the full groups in a loop and the one or two bytes left
 * over after it.
 */
#include "library/base64.h"

#include <cstdint>

namespace library {

namespace {

// The 6-bit value of a digit, or -1 for other characters; '=' gives -1 too, so the decoder must
// deal with it first.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string encodeBase64(const std::string& bytes) {
    constexpr const char* DIGITS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for an empty or one-byte input.
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts keep a char of 0x80 or more from being sign-extended over its
        // neighbours' bits.
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 |
                           uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += DIGITS[(n >> shift) & 0x3F];
    }
    // One or two bytes are left, with zero bits filling the last digit: the single byte 0x41 gives
    // "QQ==".
    if (i < bytes.size()) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += DIGITS[(n >> 18) & 0x3F];
        out += DIGITS[(n >> 12) & 0x3F];
        out += i + 1 < bytes.size() ? DIGITS[(n >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

// On false, *bytes may still hold the groups decoded before the bad character.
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
        // Nothing but blanks and more '=' may follow the first '=', so two padded texts joined
        // together are refused.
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
    // A single left-over digit carries only 6 bits, too few for a byte. Padding may be missing
    // altogether, but when present it must complete the group: "QQ" and "QQ==" pass, "QQ=" does
    // not.
    if (tail == 1 || padding > 2 || (padding > 0 && (tail + padding) % 4 != 0)) return false;
    // Two digits hold 12 bits, of which the low 4 are filler: 0x410 >> 4 is 0x41.
    if (tail == 2) bytes->push_back(static_cast<char>(bits >> 4));
    if (tail == 3) {
        bytes->push_back(static_cast<char>(bits >> 10));
        bytes->push_back(static_cast<char>(bits >> 2));
    }
    return true;
}

}  // namespace library
