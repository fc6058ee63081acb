/*
 * Copies file bytes in chunks through a buffer that starts as local storage and is swapped for a
 * memory block when enough is free. The order is acquire, copy, release; without a block the copy
 * still works, in smaller chunks.
 */
#include "library/byte_mover.h"

#include <algorithm>

#include "library/raw_file.h"
#include "platform/dos/files.h"

namespace library {

void acquireMoveBuffer(MoveBuffer* buffer) {
    platform::memory::probeFreeMemory();
    const uint16_t paragraphs = platform::memory::freeParagraphs();
    if (paragraphs <= LOCAL_MOVE_PARAGRAPHS) return;
    // A paragraph is 16 bytes: 100 free ones give 1600 bytes.
    const uint32_t size = std::min(uint32_t{paragraphs} * 16, MAX_MOVE_BYTES);
    buffer->block = platform::memory::allocBlock(size);
    // bytes and size are still the local ones here, so a failed allocation leaves a usable buffer.
    if (!platform::memory::isBlock(buffer->block)) return;
    buffer->bytes = platform::memory::blockAddress(buffer->block);
    buffer->size = size;
}

void releaseMoveBuffer(MoveBuffer* buffer) {
    platform::memory::freeBlock(buffer->block);
    buffer->block = platform::memory::NO_BLOCK;
    buffer->bytes = buffer->local;
    buffer->size = LOCAL_MOVE_BYTES;
}

bool copyBytes(int source, uint32_t from, int target, uint32_t count, const MoveBuffer& buffer) {
    for (uint32_t done = 0; done < count;) {
        // With a 512-byte buffer, 1300 bytes go as 512, 512 and 276.
        const uint32_t chunk = std::min(count - done, buffer.size);
        if (!readAt(source, from + done, buffer.bytes, chunk) ||
            !writeExact(target, buffer.bytes, chunk))
            return false;
        done += chunk;
    }
    return true;
}

}  // namespace library
