/*
 * Turns screen coordinates into a byte offset and a bit mask, then reads or writes that place in
 * each display plane, plane p holding bit p of the colour. Pixels and spans are clipped before an
 * offset is computed, as nothing later checks it. Writers mark the touched bytes once for all
 * planes, since the offset is the same in each.
 */
#include "platform/gfx/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/library_state.h"

namespace platform::gfx {

namespace {

// Needs x and y already clipped: a negative result would wrap to a huge unsigned offset.
uint32_t offsetOf(int x, int y) {
    return static_cast<uint32_t>(y * platform::vga::BYTES_PER_ROW + x / 8);
}

uint8_t bitOf(int x) {
    return static_cast<uint8_t>(0x80 >> (x & 7));
}

void writeMasked(uint8_t* byte, uint8_t value, uint8_t mask) {
    *byte = static_cast<uint8_t>((*byte & ~mask) | (value & mask));
}

}  // namespace

// Columns 2 to 5 give 0x3F & 0xFC = 0x3C.
uint8_t columnMask(int left, int right) {
    return static_cast<uint8_t>((0xFF >> left) & (0xFF << (7 - right)));
}

// The planes' bytes stay where they are for the life of the process.
Planes planes() {
    static const Planes fixed = [] {
        Planes result;
        for (int p = 0; p < platform::vga::PLANES; ++p)
            result.plane[p] = platform::vga::planeForDrawing(p);
        return result;
    }();
    return fixed;
}

bool visible(int x, int y) {
    return x >= 0 && x < SCREEN_WIDTH_PX && y >= 0 && y < screenHeightPx();
}

void plot(const Planes& planes, int x, int y, int colour, int op) {
    if (!visible(x, y)) return;
    uint32_t offset = offsetOf(x, y);
    uint8_t bit = bitOf(x);
    platform::vga::markChanged(offset, 1);
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        uint8_t& byte = planes.plane[p][offset];
        bool set = (colour >> p) & 1;
        if (op == XOR_PUT) {
            // A clear colour bit leaves its plane untouched, so XOR with colour 0 changes nothing.
            if (set) byte ^= bit;
        } else {
            byte = static_cast<uint8_t>(set ? byte | bit : byte & ~bit);
        }
    }
}

int pixel(const Planes& planes, int x, int y) {
    if (!visible(x, y)) return 0;
    uint32_t offset = offsetOf(x, y);
    uint8_t bit = bitOf(x);
    int colour = 0;
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        if (planes.plane[p][offset] & bit) colour |= 1 << p;
    }
    return colour;
}

void fillSpan(const Planes& planes, int y, int left, int right, uint8_t pattern, int colour) {
    left = std::max(left, 0);
    right = std::min(right, SCREEN_WIDTH_PX - 1);
    if (y < 0 || y >= screenHeightPx() || left > right) return;
    int first = left / 8, last = right / 8;
    platform::vga::markChanged(offsetOf(left, y), static_cast<uint32_t>(last - first + 1));
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        uint8_t value = (colour >> p) & 1 ? pattern : 0;
        uint8_t* row = planes.plane[p] + offsetOf(0, y);
        // Within one byte both edges must share a mask, and the memset count below would be -1.
        if (first == last) {
            writeMasked(row + first, value, columnMask(left & 7, right & 7));
            continue;
        }
        writeMasked(row + first, value, columnMask(left & 7, 7));
        // Columns 5 to 18 write mask 0x07, one whole byte, then mask 0xE0; with neighbouring edge
        // bytes the count is 0.
        std::memset(row + first + 1, value, static_cast<size_t>(last - first - 1));
        writeMasked(row + last, value, columnMask(0, right & 7));
    }
}

uint8_t bitsAt(const uint8_t* row, int count, int first) {
    // Plain division would round -3 to byte 0; this gives index -1 and shift 5, so three zeros
    // precede the row's first five bits.
    int index = first >= 0 ? first / 8 : -((7 - first) / 8);  // rounded down
    int shift = first - index * 8;
    auto byteAt = [&](int i) { return i >= 0 && i < count ? row[i] : 0; };
    return static_cast<uint8_t>((byteAt(index) << shift) | (byteAt(index + 1) >> (8 - shift)));
}

}  // namespace platform::gfx
