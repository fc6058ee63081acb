/*
 * The size comes from the header words alone, and a block is valid only when it matches.
 */
#include "library/image_block.h"

#include "library/bytes.h"

namespace library {

uint32_t imageBlockSize(uint16_t widthMinus1, uint16_t heightMinus1) {
    // widthMinus1 8 is 9 pixels: (8 + 1 + 7) / 8 = 2 bytes.
    const uint32_t bytesPerPlaneRow = (uint32_t{widthMinus1} + 1 + 7) / 8;
    return IMAGE_HEADER_BYTES + 4 * bytesPerPlaneRow * (uint32_t{heightMinus1} + 1) +
           IMAGE_TRAILER_BYTES;
}

uint16_t imageWidthMinus1(const uint8_t* block) {
    return getWord(block);
}

uint16_t imageHeightMinus1(const uint8_t* block) {
    return getWord(block + 2);
}

bool imageBlockValid(const uint8_t* block, uint32_t size) {
    // Size is tested first, so a short block's header stays unread.
    return size >= IMAGE_HEADER_BYTES && size <= MAX_IMAGE_BYTES &&
           imageBlockSize(imageWidthMinus1(block), imageHeightMinus1(block)) == size;
}

}  // namespace library
