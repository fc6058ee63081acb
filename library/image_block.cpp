/*
 * Computes sizes and positions inside a planar image block and converts between its bits and
 * colour numbers. The accessors take the strip width from the block's own header words, so these
 * must be written before a strip or pixel is looked up. The accessors check no bounds;
 * imageBlockValid is the test to make first on bytes from elsewhere.
 */
#include "library/image_block.h"

#include <cstddef>

#include "library/bytes.h"

namespace library {

namespace {

// Plane 3's strip comes first in each row.
size_t stripOffset(const uint8_t* block, int row, int plane) {
    const size_t strip = imageStripBytes(imageWidthMinus1(block));
    // For a width of 9 a strip is 2 bytes, so row 1, plane 0 starts at 4 + (4 + 3) * 2 = 18.
    return IMAGE_HEADER_BYTES +
           (size_t(row) * IMAGE_PLANES + size_t(IMAGE_PLANES - 1 - plane)) * strip;
}

}  // namespace

uint32_t imageStripBytes(uint16_t widthMinus1) {
    return (uint32_t{widthMinus1} + 1 + 7) / 8;
}

// A 9 x 2 picture takes 4 + 4 * 2 * 2 + 2 = 22 bytes. Even the largest header words give 2^31 + 6,
// which fits in 32 bits.
uint32_t imageBlockSize(uint16_t widthMinus1, uint16_t heightMinus1) {
    return IMAGE_HEADER_BYTES +
           IMAGE_PLANES * imageStripBytes(widthMinus1) * (uint32_t{heightMinus1} + 1) +
           IMAGE_TRAILER_BYTES;
}

void putImageHeader(uint8_t* block, uint16_t widthMinus1, uint16_t heightMinus1) {
    putWord(block, widthMinus1);
    putWord(block + 2, heightMinus1);
}

const uint8_t* imagePlaneStrip(const uint8_t* block, int row, int plane) {
    return block + stripOffset(block, row, plane);
}

uint8_t* imagePlaneStrip(uint8_t* block, int row, int plane) {
    return block + stripOffset(block, row, plane);
}

uint8_t imagePixel(const uint8_t* block, int x, int row) {
    uint8_t colour = 0;
    for (int p = 0; p < IMAGE_PLANES; ++p) {
        const uint8_t byte = imagePlaneStrip(block, row, p)[x / 8];
        // Column 10 is bit 5 of byte 1, as the leftmost pixel sits in bit 7.
        colour |= static_cast<uint8_t>(((byte >> (7 - x % 8)) & 1) << p);
    }
    return colour;
}

uint16_t imageWidthMinus1(const uint8_t* block) {
    return getWord(block);
}

uint16_t imageHeightMinus1(const uint8_t* block) {
    return getWord(block + 2);
}

bool imageBlockValid(const uint8_t* block, uint32_t size) {
    // The size is tested first, because the header words can be read only when 4 bytes are there.
    return size >= IMAGE_HEADER_BYTES && size <= MAX_IMAGE_BYTES &&
           imageBlockSize(imageWidthMinus1(block), imageHeightMinus1(block)) == size;
}

// Both sides must be from 1 to 65536 to fit the header words. No size limit applies here: 640 x
// 480 gives 153606 bytes, which imageBlockValid refuses.
std::vector<uint8_t> encodeImageBlock(int widthPx, int heightPx, const uint8_t* colours) {
    const auto widthMinus1 = static_cast<uint16_t>(widthPx - 1);
    const auto heightMinus1 = static_cast<uint16_t>(heightPx - 1);
    // Starts as zeros, so only set bits need writing and the row padding and trailer stay 0.
    std::vector<uint8_t> block(imageBlockSize(widthMinus1, heightMinus1), 0);
    putWord(block.data(), widthMinus1);
    putWord(block.data() + 2, heightMinus1);
    const size_t strip = (static_cast<size_t>(widthPx) + 7) / 8;
    for (int y = 0; y < heightPx; ++y) {
        uint8_t* row = block.data() + IMAGE_HEADER_BYTES + 4 * strip * static_cast<size_t>(y);
        for (int x = 0; x < widthPx; ++x) {
            const uint8_t colour = colours[static_cast<size_t>(y) * widthPx + x];
            for (int plane = 0; plane < 4; ++plane)
                if ((colour >> plane) & 1)
                    row[(3 - plane) * strip + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    return block;
}

}  // namespace library
