/*
 * Reads the orientation from an Exif block and applies it to decoded RGBA pixels. exifOrientation
 * walks one TIFF directory through Tiff, which reads numbers in the block's own byte order, and
 * answers 1 for a block it cannot use. turnUpright takes such a number and rebuilds the image, so
 * the pixels must be decoded first.
 */
#include "library/picture/orientation.h"

#include <cstring>
#include <utility>
#include <vector>

namespace library::picture {

namespace {

constexpr uint16_t ORIENTATION_TAG = 0x0112;
constexpr size_t EXIF_MARK = 6;  // "Exif\0\0" before the TIFF header
constexpr size_t ENTRY_BYTES = 12;

// A TIFF header's byte order: "II" little-endian, "MM" big-endian.
struct Tiff {
    const uint8_t* at;
    size_t size;
    bool big;

    // Checks no bounds: the caller makes sure that offset + bytes stays within size. Big-endian 01
    // 12 and little-endian 12 01 both give 0x0112.
    uint32_t get(size_t offset, int bytes) const {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= uint32_t{at[offset + i]} << 8 * (big ? bytes - 1 - i : i);
        return value;
    }
};

}  // namespace

int exifOrientation(const uint8_t* block, size_t size) {
    if (size < EXIF_MARK + 8 || std::memcmp(block, "Exif\0\0", EXIF_MARK) != 0) return 1;
    const Tiff tiff{block + EXIF_MARK, size - EXIF_MARK, block[EXIF_MARK] == 'M'};
    if (tiff.at[0] != tiff.at[1] || (tiff.at[0] != 'I' && tiff.at[0] != 'M') ||
        tiff.get(2, 2) != 42)
        return 1;
    const uint32_t directory = tiff.get(4, 4);
    // size is at least 8 here, so the subtraction cannot wrap.
    if (directory > tiff.size - 2) return 1;
    const uint32_t entries = tiff.get(directory, 2);
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + ENTRY_BYTES * i;
        // The entry count comes from the file, so each entry must fit the block before it is read.
        if (entry + ENTRY_BYTES > tiff.size) break;
        if (tiff.get(entry, 2) != ORIENTATION_TAG) continue;
        const uint32_t value = tiff.get(entry + 8, 2);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

void turnUpright(RgbaImage* image, int orientation) {
    if (orientation <= 1 || orientation > 8) return;
    // Per orientation: the upright rows are the stored columns; the stored picture is
    // read from the right; from the bottom.
    static constexpr bool TURNS[8][3] = {
        {false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
        {true, false, false},  {true, false, true},  {true, true, true},  {true, true, false}};
    const bool* turn = TURNS[orientation - 1];
    const int w = image->widthPx, h = image->heightPx;
    const int outW = turn[0] ? h : w, outH = turn[0] ? w : h;
    std::vector<uint8_t> out(image->rgba.size());
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            const int u = turn[0] ? y : x, v = turn[0] ? x : y;
            // For orientation 6, a stored 3 x 2 picture becomes 2 x 3, and upright (0, 0) reads
            // stored (0, 1), the bottom left pixel.
            const int sx = turn[1] ? w - 1 - u : u, sy = turn[2] ? h - 1 - v : v;
            std::memcpy(&out[4 * (size_t{1} * y * outW + x)],
                        &image->rgba[4 * (size_t{1} * sy * w + sx)], 4);
        }
    *image = {outW, outH, std::move(out)};
}

}  // namespace library::picture
