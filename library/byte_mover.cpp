#include "library/byte_mover.h"

#include <algorithm>

#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

void acquireMoveBuffer(MoveBuffer* buffer) {
    memory::probeFreeMemory();
    const uint16_t paragraphs = memory::freeParagraphs();
    if (paragraphs <= LOCAL_MOVE_PARAGRAPHS) return;
    const uint32_t size = std::min(uint32_t{paragraphs} * 16, MAX_MOVE_BYTES);
    buffer->block = memory::allocBlock(size);
    if (!memory::isBlock(buffer->block)) return;
    buffer->bytes = memory::blockAddress(buffer->block);
    buffer->size = size;
}

void releaseMoveBuffer(MoveBuffer* buffer) {
    memory::freeBlock(buffer->block);
    buffer->block = memory::NO_BLOCK;
    buffer->bytes = buffer->local;
    buffer->size = LOCAL_MOVE_BYTES;
}

uint32_t copyFrontFirst(int handle, uint32_t from, uint32_t to, uint32_t count,
                        const MoveBuffer& buffer) {
    uint32_t moved = 0;
    while (moved < count) {
        const uint32_t chunk = std::min(count - moved, buffer.size);
        if (!readAt(handle, from + moved, buffer.bytes, chunk) || !seekTo(handle, to + moved))
            return moved;
        const int32_t written = dos::write(handle, buffer.bytes, chunk);
        if (written > 0) moved += static_cast<uint32_t>(written);
        if (written != static_cast<int32_t>(chunk)) return moved;
    }
    return moved;
}

bool copyBackFirst(int handle, uint32_t from, uint32_t to, uint32_t count,
                   const MoveBuffer& buffer) {
    while (count > 0) {
        const uint32_t chunk = std::min(count, buffer.size);
        count -= chunk;
        if (!readAt(handle, from + count, buffer.bytes, chunk) ||
            !writeAt(handle, to + count, buffer.bytes, chunk))
            return false;
    }
    return true;
}

}  // namespace library
