#pragma once
// Memory blocks for variable-size data, taken from DOS memory, and the figure of the
// largest block still free, fresh after every call of this unit that probes it.
// Leaves out resizing blocks; the arena itself is the DOS unit's.
#include <cstdint>

namespace platform::memory {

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

// A block of n bytes rounded up to whole paragraphs: (n + 15) / 16. None when DOS has
// no such block or n needs more than 0xFFFF paragraphs. freeParagraphs is fresh afterwards.
BlockRef allocBlock(uint32_t n);
// Releases the block (none is ignored) and refreshes freeParagraphs.
void freeBlock(BlockRef ref);
// Refreshes freeParagraphs and keeps no block.
void probeFreeMemory();
// The largest free DOS block in paragraphs, as found by the last call of this unit.
uint16_t freeParagraphs();

// n / 16 whole paragraphs and one more (a paragraph more than allocBlock when n is a
// multiple of 16), otherwise as allocBlock.
BlockRef allocBlockPlusParagraph(uint32_t n);
// The DOS free alone: no probe, freeParagraphs left as it was.
void freeBlockWithoutProbe(BlockRef ref);

}  // namespace platform::memory
