#pragma once
// Memory blocks of the programs' variable-size data, taken from DOS memory, and the
// figure of the largest block still free, fresh after every call of this unit.
// Leaves out resizing blocks; the arena itself is the DOS unit's.
#include <cstdint>

namespace memory {

constexpr uint16_t NONE_OFFSET = 0xFFFF;

// A block's segment with offset 0, or none (offset NONE_OFFSET). Whoever stores a
// BlockRef owns the block until it frees it.
struct BlockRef {
    uint16_t segment = 0;
    uint16_t offset = NONE_OFFSET;
    bool operator==(const BlockRef&) const = default;
};

constexpr BlockRef NO_BLOCK{};

bool isBlock(BlockRef ref);
// The host address of the block's first byte; nullptr for none.
uint8_t* blockAddress(BlockRef ref);
// The block's usable size in bytes (whole paragraphs); 0 for none.
uint32_t blockBytes(BlockRef ref);

// The editor's allocation: (n + 15) / 16 paragraphs. None when DOS has no such block
// or n needs more than 0xFFFF paragraphs. freeParagraphs is fresh afterwards.
BlockRef allocBlock(uint32_t n);
// Releases the block (none is ignored) and refreshes freeParagraphs.
void freeBlock(BlockRef ref);
// Refreshes freeParagraphs and keeps no block.
void probeFreeMemory();
// The largest free DOS block in paragraphs, as found by the last call of this unit.
uint16_t freeParagraphs();

// The runner's allocation: n / 16 + 1 paragraphs, otherwise as allocBlock.
BlockRef allocRunnerBlock(uint32_t n);
// The runner's release: the DOS free alone, freeParagraphs left as it was.
void releaseBlock(BlockRef ref);

}  // namespace memory
