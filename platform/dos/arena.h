#pragma once
// DOS memory blocks (interrupt 0x21 functions 0x48 and 0x49) from an arena of
// QUIZ_MEMORY bytes. As in DOS each block is preceded by a one-paragraph arena header,
// so a segment is never 0; a failed request reports the largest free block.
#include <cstdint>

namespace platform::dos {

// Function 0x48: allocates paragraphs (16 bytes each). On success returns true with
// *segment set; on failure returns false with *largest set to the largest free block.
bool allocateMemory(uint16_t paragraphs, uint16_t* segment, uint16_t* largest);
// Function 0x49: frees the block at segment; false when segment names no block.
bool freeMemory(uint16_t segment);
// The host address of segment:0, or nullptr when segment lies outside the arena.
uint8_t* segmentAddress(uint16_t segment);
// The size in paragraphs of the block at segment, 0 when none.
uint16_t blockParagraphs(uint16_t segment);
// Makes an empty arena of bytes (rounded down to paragraphs, at most 0xFFFF paragraphs).
void resetMemory(uint32_t bytes);

}  // namespace platform::dos
