/*
 * Serves a read from the caller's block first, then asks the host at most once for the rest. pread
 * takes the caller's position, so the descriptor's own offset is neither used nor moved.
 */
#include "platform/dos/read_ahead.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform::dos {

namespace {

// What the block holds at position, copied out: the count.
uint32_t fromBlock(const ReadBlock& block, int64_t position, uint8_t* out, uint32_t count) {
    if (block.held == 0 || position < block.start || position >= block.start + block.held) return 0;
    const auto at = static_cast<uint32_t>(position - block.start);
    const uint32_t taken = std::min(count, block.held - at);
    std::memcpy(out, block.bytes + at, taken);
    return taken;
}

}  // namespace

int32_t readAhead(int fd, int64_t* position, ReadBlock& block, void* buffer, uint32_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t done = fromBlock(block, *position, out, count);
    *position += done;
    if (done == count) return static_cast<int32_t>(done);
    ssize_t got = 0;
    // A large rest goes straight into buffer and leaves the block alone. For a small one, with
    // bytes 0 to 511 held, 20 bytes at 500 take 12 from the block, refill it at 512 and take 8
    // more.
    if (count - done >= READ_AHEAD_BYTES) {
        got = pread(fd, out + done, count - done, *position);
    } else {
        got = pread(fd, block.bytes, READ_AHEAD_BYTES, *position);
        if (got > 0) {
            block.start = *position;
            block.held = static_cast<uint32_t>(got);
            got = fromBlock(block, *position, out + done, count - done);
        }
    }
    // Bytes already copied outrank the error, since the position has moved past them.
    if (got < 0) return done > 0 ? static_cast<int32_t>(done) : -1;
    *position += got;
    return static_cast<int32_t>(done + static_cast<uint32_t>(got));
}

}  // namespace platform::dos
