#pragma once
// The block of a host file that a file handle last read: the program reads as few bytes
// at a time as it likes, the host file is read in blocks, and reads of a few bytes are
// served from the block. Writes never pass through it: they go to the host at once, and
// the file unit drops the blocks of a file that is written, cut or locked.
#include <cstdint>

namespace platform::dos {

constexpr uint32_t READ_AHEAD_BYTES = 512;

struct ReadBlock {
    int64_t start = 0;  // the file offset of bytes[0]
    uint32_t held = 0;  // the bytes of the file it holds; 0: none
    uint8_t bytes[READ_AHEAD_BYTES];
};

// Reads up to count bytes of the host file fd at *position into buffer and moves the
// position on: from the block where it holds them, the rest by one host read (into the
// block for fewer than READ_AHEAD_BYTES). The count read (0 at the end) or -1.
int32_t readAhead(int fd, int64_t* position, ReadBlock& block, void* buffer, uint32_t count);

inline void dropBlock(ReadBlock& block) {
    block.held = 0;
}

}  // namespace platform::dos
