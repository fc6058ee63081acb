// The memory arena as a chain of blocks in paragraph order, each with its one-paragraph
// header; requests are met first fit, and freed neighbours merge as DOS merges them.
#include "platform/dos/arena.h"

#include <algorithm>
#include <vector>

namespace platform::dos {

namespace {

// Hands out 16-byte paragraphs from one byte buffer, with the bookkeeping in a separate block
// list, so header paragraphs take up room but are not written to. The blocks cover the arena
// without gaps: each header follows directly on the block before it. Unless resetMemory has run,
// the first call of another public function makes an arena of the largest size.
constexpr uint32_t PARAGRAPH = 16;
constexpr uint32_t MAX_PARAGRAPHS = 0xFFFF;
constexpr uint32_t DEFAULT_BYTES = MAX_PARAGRAPHS * PARAGRAPH;

struct Block {
    uint32_t header;      // paragraph of the arena header; the block's segment is header + 1
    uint32_t paragraphs;  // size after the header
    bool free;
};

// made tells an arena reset to no bytes from one not yet set up; makeDefault leaves the former
// alone.
struct Arena {
    bool made = false;
    std::vector<uint8_t> bytes;
    std::vector<Block> blocks;
};

Arena arena;

void makeDefault() {
    if (!arena.made) resetMemory(DEFAULT_BYTES);
}

uint16_t largestFree() {
    uint32_t largest = 0;
    for (const Block& block : arena.blocks) {
        if (block.free) largest = std::max(largest, block.paragraphs);
    }
    return static_cast<uint16_t>(largest);
}

// Matches only the exact start of a taken block, so freeing a segment twice, or one inside a
// block, finds nothing.
Block* blockAt(uint16_t segment) {
    for (Block& block : arena.blocks) {
        if (!block.free && block.header + 1 == segment) return &block;
    }
    return nullptr;
}

// The 1 added is the header of the absorbed block: free blocks of 10 and 5 paragraphs become one
// of 16. The index stays put after a merge, so a longer run of free blocks collapses too.
void mergeFree() {
    for (size_t i = 0; i + 1 < arena.blocks.size();) {
        Block& block = arena.blocks[i];
        const Block& next = arena.blocks[i + 1];
        if (block.free && next.free) {
            block.paragraphs += 1 + next.paragraphs;
            arena.blocks.erase(arena.blocks.begin() + static_cast<long>(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace

// Replaces the buffer and forgets all blocks, so addresses from segmentAddress must not be used
// afterwards.
void resetMemory(uint32_t bytes) {
    uint32_t paragraphs = std::min(bytes / PARAGRAPH, MAX_PARAGRAPHS);
    arena.made = true;
    arena.bytes.assign(static_cast<size_t>(paragraphs) * PARAGRAPH, 0);
    arena.blocks.clear();
    // The first header takes one paragraph: 1048560 bytes are 65535 paragraphs and give a block of
    // 65534. Below 16 bytes there is no block, and every request fails with 0 as the largest.
    if (paragraphs > 0) arena.blocks.push_back({0, paragraphs - 1, true});
}

bool allocateMemory(uint16_t paragraphs, uint16_t* segment, uint16_t* largest) {
    makeDefault();
    for (size_t i = 0; i < arena.blocks.size(); ++i) {
        Block& block = arena.blocks[i];
        if (!block.free || block.paragraphs < paragraphs) continue;
        if (block.paragraphs > paragraphs) {
            // The remainder pays for its own header: 40 paragraphs out of a block of 100 at header
            // 0 leave 59 at header 41. With just one paragraph to spare, the rest is a block of
            // size 0.
            Block rest{block.header + 1 + paragraphs, block.paragraphs - paragraphs - 1, true};
            block.paragraphs = paragraphs;
            arena.blocks.insert(arena.blocks.begin() + static_cast<long>(i) + 1, rest);
        }
        // Fetched again because the insert may have moved the vector's elements, leaving block
        // dangling.
        Block& taken = arena.blocks[i];
        taken.free = false;
        *segment = static_cast<uint16_t>(taken.header + 1);
        return true;
    }
    *largest = largestFree();
    return false;
}

bool freeMemory(uint16_t segment) {
    makeDefault();
    Block* block = blockAt(segment);
    if (block == nullptr) return false;
    block->free = true;
    mergeFree();
    return true;
}

uint8_t* segmentAddress(uint16_t segment) {
    makeDefault();
    size_t offset = static_cast<size_t>(segment) * PARAGRAPH;
    // Tests only that the segment lies within the arena, not that it belongs to a taken block.
    return segment != 0 && offset < arena.bytes.size() ? arena.bytes.data() + offset : nullptr;
}

uint16_t blockParagraphs(uint16_t segment) {
    makeDefault();
    const Block* block = blockAt(segment);
    return block != nullptr ? static_cast<uint16_t>(block->paragraphs) : 0;
}

}  // namespace platform::dos
