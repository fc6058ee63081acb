// The block's layout is library/image_block.h's: its strips, bit 7 the leftmost pixel.
#include "editor/tools/picture_cut.h"

#include <cstring>

#include "library/image_block.h"

namespace editor::tools {

// Copies the rectangle pixel by pixel, plane by plane, from one planar image block into another,
// because left need not be a multiple of 8 and whole bytes would not line up.
void cutImage(const uint8_t* source, int left, int top, uint16_t widthMinus1, uint16_t heightMinus1,
              uint8_t* cut) {
    const int sourceWidth = library::imageWidthMinus1(source) + 1;
    const int sourceHeight = library::imageHeightMinus1(source) + 1;
    const int width = widthMinus1 + 1;
    // Rows and columns outside the source are skipped below, so this clearing is what makes them
    // 0; it must come before the header is written.
    std::memset(cut, 0, library::imageBlockSize(widthMinus1, heightMinus1));
    library::putImageHeader(cut, widthMinus1, heightMinus1);
    for (int row = 0; row <= heightMinus1; ++row) {
        const int sourceRow = top + row;
        if (sourceRow < 0 || sourceRow >= sourceHeight) continue;
        for (int p = 0; p < library::IMAGE_PLANES; ++p) {
            const uint8_t* in = library::imagePlaneStrip(source, sourceRow, p);
            uint8_t* out = library::imagePlaneStrip(cut, row, p);
            for (int x = 0; x < width; ++x) {
                const int sourceX = left + x;
                if (sourceX < 0 || sourceX >= sourceWidth) continue;
                // For sourceX 10 this tests byte 1, shifted right by 5, which is the third pixel
                // from the left.
                if ((in[sourceX / 8] >> (7 - sourceX % 8)) & 1)
                    out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    }
}

}  // namespace editor::tools
