// Image blocks hold per row the strips of planes 3, 2, 1, 0, bit 7 the leftmost pixel.
#include "editor/tools/picture_cut.h"

#include <cstring>

#include "library/image_block.h"

namespace editor::tools {
namespace {

// Copies a rectangle between two image blocks pixel by pixel, plane by plane, because the left
// edge need not fall on a byte boundary. Source and target have their own strip widths, and
// stripAt turns row and plane into an offset for either.
constexpr int PLANES = 4;

int stripBytesOf(int width) {
    return (width + 7) / 8;
}

// Offset of plane p's strip of a row.
size_t stripAt(int stripBytes, int row, int p) {
    // Plane 3 comes first in a row. With 2-byte strips, row 1 and plane 2 give (4 + 1) * 2 = 10
    // bytes past the header.
    return library::IMAGE_HEADER_BYTES +
           (static_cast<size_t>(row) * PLANES + (PLANES - 1 - p)) * static_cast<size_t>(stripBytes);
}

}  // namespace

void cutImage(const uint8_t* source, int left, int top, uint16_t widthMinus1, uint16_t heightMinus1,
              uint8_t* cut) {
    const int sourceWidth = library::imageWidthMinus1(source) + 1;
    const int sourceHeight = library::imageHeightMinus1(source) + 1;
    const int width = widthMinus1 + 1;
    // The loops below only set bits, so clearing first is what makes skipped pixels 0.
    std::memset(cut, 0, library::imageBlockSize(widthMinus1, heightMinus1));
    cut[0] = static_cast<uint8_t>(widthMinus1), cut[1] = static_cast<uint8_t>(widthMinus1 >> 8);
    cut[2] = static_cast<uint8_t>(heightMinus1), cut[3] = static_cast<uint8_t>(heightMinus1 >> 8);
    for (int row = 0; row <= heightMinus1; ++row) {
        const int sourceRow = top + row;
        if (sourceRow < 0 || sourceRow >= sourceHeight) continue;
        for (int p = 0; p < PLANES; ++p) {
            const uint8_t* in = source + stripAt(stripBytesOf(sourceWidth), sourceRow, p);
            uint8_t* out = cut + stripAt(stripBytesOf(width), row, p);
            for (int x = 0; x < width; ++x) {
                const int sourceX = left + x;
                if (sourceX < 0 || sourceX >= sourceWidth) continue;
                // Pixel 10 is bit 5 of byte 1, mask 0x20.
                if ((in[sourceX / 8] >> (7 - sourceX % 8)) & 1)
                    out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    }
}

}  // namespace editor::tools
