#pragma once
// The saved screen rectangle of a picture in the 16-colour planar layout: the words
// w - 1 and h - 1, then per row the strips of planes 3, 2, 1, 0, then a 2-byte
// trailer. Leaves out drawing: the graphics library puts and gets these blocks.
#include <cstdint>
#include <vector>

namespace library {

constexpr int IMAGE_PLANES = 4;
constexpr uint32_t IMAGE_HEADER_BYTES = 4;
constexpr uint32_t IMAGE_TRAILER_BYTES = 2;
constexpr uint32_t MAX_IMAGE_BYTES = 65534;  // S stays below 65535

// 6 + 4 * B * h with B = (w + 7) / 8 bytes per plane row, for the header words.
uint32_t imageBlockSize(uint16_t widthMinus1, uint16_t heightMinus1);
// The header words of a block that holds at least IMAGE_HEADER_BYTES bytes.
uint16_t imageWidthMinus1(const uint8_t* block);
uint16_t imageHeightMinus1(const uint8_t* block);
// Bytes of each plane's strip of a row: B = (w + 7) / 8, bit 7 of a byte leftmost.
uint32_t imageStripBytes(uint16_t widthMinus1);
// Writes the header words of a block.
void putImageHeader(uint8_t* block, uint16_t widthMinus1, uint16_t heightMinus1);
// The strip of plane p (0-3) of a row of a block whose header words are written.
const uint8_t* imagePlaneStrip(const uint8_t* block, int row, int plane);
uint8_t* imagePlaneStrip(uint8_t* block, int row, int plane);
// The colour number (0-15) of the pixel at column x of a row, bit p from plane p.
uint8_t imagePixel(const uint8_t* block, int x, int row);
// True when size bytes at block are an image block of exactly its own size, at most
// MAX_IMAGE_BYTES.
bool imageBlockValid(const uint8_t* block, uint32_t size);

// The block of a picture of colour numbers 0-15, one byte a pixel, rows top to bottom.
std::vector<uint8_t> encodeImageBlock(int widthPx, int heightPx, const uint8_t* colours);

}  // namespace library
