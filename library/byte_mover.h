#pragma once
// Copying bytes from one file into another through one buffer: a block sized from the
// free-memory figure (at most 61440 bytes) or, when memory is short, 512 bytes of local
// storage. Leaves out what the bytes mean.
#include <cstdint>

#include "platform/memory/blocks.h"

namespace library {

constexpr uint32_t LOCAL_MOVE_BYTES = 512;
constexpr uint32_t MAX_MOVE_BYTES = 61440;
constexpr uint16_t LOCAL_MOVE_PARAGRAPHS = 32;  // at or below it the local buffer serves

// Never copied: bytes may point at its own local storage.
struct MoveBuffer {
    uint8_t local[LOCAL_MOVE_BYTES] = {};
    platform::memory::BlockRef block = platform::memory::NO_BLOCK;
    uint8_t* bytes = local;
    uint32_t size = LOCAL_MOVE_BYTES;
};

void acquireMoveBuffer(MoveBuffer* buffer);
void releaseMoveBuffer(MoveBuffer* buffer);

// Copies count bytes from offset `from` of the file `source` to the current position of
// `target`; false when a read or write fell short.
bool copyBytes(int source, uint32_t from, int target, uint32_t count, const MoveBuffer& buffer);

}  // namespace library
