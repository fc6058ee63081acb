// Blocks are DOS blocks named by their segment. After every call the largest free
// block is asked for by requesting 0xFFFF paragraphs, which the arena never meets.
#include "platform/memory/blocks.h"

#include "platform/dos/arena.h"

namespace platform::memory {

namespace {

constexpr uint32_t PARAGRAPH_BYTES = 16;
constexpr uint32_t MAX_PARAGRAPHS = 0xFFFF;

struct Accounting {
    uint16_t freeParagraphs = 0;
};

Accounting accounting;

void refreshFreeParagraphs() {
    uint16_t segment = 0;
    uint16_t largest = 0;
    if (platform::dos::allocateMemory(MAX_PARAGRAPHS, &segment, &largest)) {
        platform::dos::freeMemory(segment);
        largest = MAX_PARAGRAPHS;
    }
    accounting.freeParagraphs = largest;
}

// A count beyond 16 bits is refused rather than cut short to a smaller block.
BlockRef allocParagraphs(uint64_t paragraphs) {
    uint16_t segment = 0;
    uint16_t largest = 0;
    if (paragraphs > MAX_PARAGRAPHS) {
        refreshFreeParagraphs();
        return NO_BLOCK;
    }
    if (!platform::dos::allocateMemory(static_cast<uint16_t>(paragraphs), &segment, &largest)) {
        accounting.freeParagraphs = largest;
        return NO_BLOCK;
    }
    refreshFreeParagraphs();
    return BlockRef{segment, 0};
}

}  // namespace

bool isBlock(BlockRef ref) {
    return ref.offset != NONE_OFFSET;
}

uint8_t* blockAddress(BlockRef ref) {
    return isBlock(ref) ? platform::dos::segmentAddress(ref.segment) : nullptr;
}

uint32_t blockBytes(BlockRef ref) {
    return isBlock(ref) ? platform::dos::blockParagraphs(ref.segment) * PARAGRAPH_BYTES : 0;
}

BlockRef allocBlock(uint32_t n) {
    return allocParagraphs((uint64_t{n} + PARAGRAPH_BYTES - 1) / PARAGRAPH_BYTES);
}

void freeBlock(BlockRef ref) {
    if (isBlock(ref)) platform::dos::freeMemory(ref.segment);
    refreshFreeParagraphs();
}

void probeFreeMemory() {
    refreshFreeParagraphs();
}

uint16_t freeParagraphs() {
    return accounting.freeParagraphs;
}

BlockRef allocBlockPlusParagraph(uint32_t n) {
    return allocParagraphs(uint64_t{n} / PARAGRAPH_BYTES + 1);
}

void freeBlockWithoutProbe(BlockRef ref) {
    if (isBlock(ref)) platform::dos::freeMemory(ref.segment);
}

}  // namespace platform::memory
