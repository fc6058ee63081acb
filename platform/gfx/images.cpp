// Saving and restoring screen rectangles in the planar image block: width - 1 and
// height - 1 as little-endian words, then for each row the strips of planes 3, 2, 1, 0,
// (width + 7) / 8 bytes each, bit 7 the leftmost pixel, then a 2-byte trailer.
#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/library_state.h"
#include "platform/gfx/raster.h"

namespace platform::gfx {

namespace {

constexpr int HEADER_BYTES = 4;
constexpr int TRAILER_BYTES = 2;
constexpr int64_t BLOCK_LIMIT = 0x10000;  // a block must stay below 64 KiB

// Width and height are in pixels; stripBytes is what one plane takes for one row, rounded up to
// whole bytes.
struct Shape {
    int width = 0;
    int height = 0;
    int stripBytes = 0;
};

Shape shapeOf(int width, int height) {
    return {width, height, (width + 7) / 8};
}

// Computed in 64 bits so that oversized rectangles can be told apart: 640 x 200 takes 4 + 4 * 80 *
// 200 + 2 = 64006 bytes, 640 x 480 takes 153606.
int64_t blockBytes(const Shape& shape) {
    return HEADER_BYTES + int64_t{platform::vga::PLANES} * shape.stripBytes * shape.height +
           TRAILER_BYTES;
}

// Both edges belong to the rectangle, hence the added one: left and right both 10 is one pixel
// wide. The corners may come in either order.
Shape rectangleShape(int left, int top, int right, int bottom) {
    return shapeOf(std::abs(right - left) + 1, std::abs(bottom - top) + 1);
}

void putWord(uint8_t* at, int value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

int word(const uint8_t* at) {
    return at[0] | (at[1] << 8);
}

// The strip of plane p in a row: plane 3 comes first.
size_t stripOffset(const Shape& shape, int row, int p) {
    // For an image 16 pixels wide, with 2-byte strips, plane 2 of row 1 starts at 4 + (1 * 4 + 1)
    // * 2 = 14.
    return HEADER_BYTES +
           (static_cast<size_t>(row) * platform::vga::PLANES + (platform::vga::PLANES - 1 - p)) *
               static_cast<size_t>(shape.stripBytes);
}

const uint8_t* screenRow(const platform::gfx::Planes& planes, int p, int y) {
    return planes.plane[p] + y * platform::vga::BYTES_PER_ROW;
}

// A null row stands for one off the screen and gives a strip of zeros. Byte k covers the eight
// columns from left + 8 * k, wherever left falls within a screen byte.
void saveStrip(const uint8_t* row, int left, const Shape& shape, uint8_t* strip) {
    for (int k = 0; k < shape.stripBytes; ++k) {
        strip[k] = row == nullptr
                       ? 0
                       : platform::gfx::bitsAt(row, platform::vga::BYTES_PER_ROW, left + 8 * k);
    }
    // Clears the bits past the right edge, which would otherwise hold neighbouring screen pixels.
    // A width of 10 has 2 bits in its second byte, so the mask is 0xC0; a width of 8 keeps all
    // eight.
    int lastBits = shape.width - 8 * (shape.stripBytes - 1);
    strip[shape.stripBytes - 1] &= static_cast<uint8_t>(0xFF << (8 - lastBits));
}

// In every operation the bits outside mask keep the screen. With screen 0xF0, image 0xAA and mask
// 0x3C, COPY_PUT gives 0xC0 | 0x28 = 0xE8. AND_PUT sets the image bits outside the mask to 1 for
// the same reason.
uint8_t combine(uint8_t screen, uint8_t image, uint8_t mask, int op) {
    switch (op) {
        case XOR_PUT:
            return static_cast<uint8_t>(screen ^ (image & mask));
        case OR_PUT:
            return static_cast<uint8_t>(screen | (image & mask));
        case AND_PUT:
            return static_cast<uint8_t>(screen & (image | ~mask));
        case NOT_PUT:
            return static_cast<uint8_t>((screen & ~mask) | (~image & mask));
        default:
            return static_cast<uint8_t>((screen & ~mask) | (image & mask));
    }
}

// Draws one strip whose first pixel is at column left, over the visible columns
// first to last.
void putStrip(uint8_t* row, int left, int first, int last, const uint8_t* strip, const Shape& shape,
              int op) {
    // Works by screen bytes and shifts the image to fit. With left and first 5 and last 14, byte 0
    // takes columns 5 to 7 from strip position -5, and byte 1 takes columns 0 to 6 from position
    // 3; the mask drops the positions before the strip.
    for (int byte = first / 8; byte <= last / 8; ++byte) {
        int from = std::max(first, byte * 8) & 7, to = std::min(last, byte * 8 + 7) & 7;
        uint8_t mask = platform::gfx::columnMask(from, to);
        uint8_t image = platform::gfx::bitsAt(strip, shape.stripBytes, byte * 8 - left);
        row[byte] = combine(row[byte], image, mask, op);
    }
}

}  // namespace

// A real size is 6 plus a multiple of 4, so it is even and cannot be mistaken for IMAGE_TOO_LARGE.
uint16_t imageSize(int left, int top, int right, int bottom) {
    int64_t bytes = blockBytes(rectangleShape(left, top, right, bottom));
    return bytes >= BLOCK_LIMIT ? IMAGE_TOO_LARGE : static_cast<uint16_t>(bytes);
}

void getImage(int left, int top, int right, int bottom, void* image) {
    // The shape is the same in either order, but the copying below starts from left and top, which
    // must be the smaller ones.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    Shape shape = rectangleShape(left, top, right, bottom);
    assert(blockBytes(shape) < BLOCK_LIMIT && "gfx::getImage: the image reaches 64 KiB");
    auto* block = static_cast<uint8_t*>(image);
    putWord(block, shape.width - 1);
    putWord(block + 2, shape.height - 1);
    platform::gfx::Planes planes = platform::gfx::planes();
    for (int row = 0; row < shape.height; ++row) {
        int y = top + row;
        bool onScreen = y >= 0 && y < screenHeightPx();
        for (int p = 0; p < platform::vga::PLANES; ++p) {
            const uint8_t* source = onScreen ? screenRow(planes, p, y) : nullptr;
            saveStrip(source, left, shape, block + stripOffset(shape, row, p));
        }
    }
    std::memset(block + blockBytes(shape) - TRAILER_BYTES, 0, TRAILER_BYTES);
}

void putImage(int left, int top, const void* image, int op) {
    assert(op >= COPY_PUT && op <= NOT_PUT && "gfx::putImage: no such operation");
    const auto* block = static_cast<const uint8_t*>(image);
    // The stored words are one less than the size, so even a block of zeros describes one pixel.
    Shape shape = shapeOf(word(block) + 1, word(block + 2) + 1);
    // Only the visible range is clipped; left itself stays, as putStrip needs it to line up the
    // bits. A width of 10 at left -3 shows columns 0 to 6.
    int first = std::max(left, 0), last = std::min(left + shape.width - 1, SCREEN_WIDTH_PX - 1);
    if (first > last) return;
    platform::gfx::Planes planes = platform::gfx::planes();
    // These are rows of the image: a height of 5 at top -2 draws rows 2 to 4. An image wholly
    // above or below the screen makes lastRow smaller than firstRow, and nothing is drawn.
    int firstRow = std::max(0, -top), lastRow = std::min(shape.height, screenHeightPx() - top) - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Once per row is enough, because the four planes share the same byte offsets. Columns 5
        // to 14 touch 14 / 8 - 5 / 8 + 1 = 2 bytes.
        platform::vga::markChanged(
            static_cast<uint32_t>((top + row) * platform::vga::BYTES_PER_ROW + first / 8),
            static_cast<uint32_t>(last / 8 - first / 8 + 1));
        for (int p = 0; p < platform::vga::PLANES; ++p) {
            uint8_t* target = planes.plane[p] + (top + row) * platform::vga::BYTES_PER_ROW;
            putStrip(target, left, first, last, block + stripOffset(shape, row, p), shape, op);
        }
    }
}

}  // namespace platform::gfx
