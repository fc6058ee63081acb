/*
 * Builds and splits values byte by byte, lowest first, so the result does not depend on the host's
 * byte order or alignment.
 */
#include "library/bytes.h"

namespace library {

uint16_t getWord(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t getLong(const uint8_t* bytes) {
    // The high word is widened before the shift: bytes 34 12 01 00 give 0x00011234.
    return getWord(bytes) | static_cast<uint32_t>(getWord(bytes + 2)) << 16;
}

void putWord(uint8_t* bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

void putLong(uint8_t* bytes, uint32_t value) {
    putWord(bytes, static_cast<uint16_t>(value));
    putWord(bytes + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace library
