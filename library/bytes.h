#pragma once
// Little-endian words and long words inside byte buffers, as every field of a library
// file is stored. Leaves out bounds: callers check that the bytes are there.
#include <cstdint>

namespace library {

uint16_t getWord(const uint8_t* bytes);
uint32_t getLong(const uint8_t* bytes);
void putWord(uint8_t* bytes, uint16_t value);
void putLong(uint8_t* bytes, uint32_t value);

}  // namespace library
