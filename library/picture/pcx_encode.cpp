/*
 * Turns a picture of palette indices into the bytes of a PCX file. encodePcx writes the header
 * with the colour map first, then for each row four planes one after another, each packed to bits
 * and run-length encoded on its own. Header and lines must agree on the line length, so both take
 * it from pcxLineBytes.
 */
#include "library/picture/pcx_encode.h"

#include <algorithm>
#include <cstddef>

#include "platform/colours/ega_colours.h"

namespace library::picture {

namespace {

constexpr uint8_t MANUFACTURER = 10;
constexpr uint8_t VERSION = 5;
constexpr uint8_t ENCODING_RLE = 1;
constexpr int MAX_RUN = 63;
constexpr uint8_t RUN_MARK = 0xC0;  // both top bits set: a count byte

// Stores the low byte first, so 639 becomes 7F 02; at + 1 must lie inside out.
void putWord(std::vector<uint8_t>& out, size_t at, int value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

int pcxLineBytes(int widthPx) {
    // 17 pixels fill 3 bytes, padded to 4; 9 pixels fill 2 and stay at 2.
    return ((widthPx + 7) / 8 + 1) & ~1;
}

void pcxColourMap(const EgaPalette& palette, uint8_t map[PCX_MAP_BYTES]) {
    for (int i = 0; i < PALETTE_ENTRIES; ++i) {
        const platform::colours::Rgb rgb = platform::colours::egaRgb(palette[i]);
        for (int c = 0; c < 3; ++c) map[3 * i + c] = rgb[c];
    }
}

std::vector<uint8_t> pcxHeader(int widthPx, int heightPx, int planes,
                               const uint8_t map[PCX_MAP_BYTES]) {
    std::vector<uint8_t> out(PCX_HEADER_BYTES, 0);
    out[0] = MANUFACTURER;
    out[1] = VERSION;
    out[2] = ENCODING_RLE;
    out[3] = 1;  // bits per pixel in each plane
    // The header holds the last column and row, counted from the zeros left at bytes 4 to 7.
    putWord(out, 8, widthPx - 1);
    putWord(out, 10, heightPx - 1);
    putWord(out, 12, 96);  // dots per inch, for programs that print
    putWord(out, 14, 96);
    for (int i = 0; i < PCX_MAP_BYTES; ++i) out[16 + i] = map[i];
    out[65] = static_cast<uint8_t>(planes);
    putWord(out, 66, pcxLineBytes(widthPx));
    putWord(out, 68, 1);  // colour map in use
    return out;
}

void appendPcxLine(std::vector<uint8_t>& out, const uint8_t* line, int bytes) {
    int i = 0;
    while (i < bytes) {
        int run = 1;
        while (i + run < bytes && run < MAX_RUN && line[i + run] == line[i]) ++run;
        // A lone byte of 0xC0 or more would read as a count, so it gets a count of 1: C5 becomes
        // C1 C5. 80 zero bytes become FF 00 D1 00, runs of 63 and 17.
        if (run > 1 || (line[i] & RUN_MARK) == RUN_MARK)
            out.push_back(static_cast<uint8_t>(RUN_MARK | run));
        out.push_back(line[i]);
        i += run;
    }
}

std::vector<uint8_t> encodePcx(const IndexedPicture& picture) {
    uint8_t map[PCX_MAP_BYTES];
    pcxColourMap(picture.palette, map);
    std::vector<uint8_t> out = pcxHeader(picture.widthPx, picture.heightPx, 4, map);
    const int bytes = pcxLineBytes(picture.widthPx);
    std::vector<uint8_t> line(bytes);
    for (int y = 0; y < picture.heightPx; ++y) {
        const uint8_t* row = picture.indices.data() + size_t{1} * y * picture.widthPx;
        for (int plane = 0; plane < 4; ++plane) {
            // The buffer serves every plane, and bits are only ever set below, so old ones must
            // go; this also zeroes the padding.
            std::fill(line.begin(), line.end(), 0);
            // The leftmost pixel takes the top bit: index 5 at x = 9 sets 0x40 in byte 1 of planes
            // 0 and 2.
            for (int x = 0; x < picture.widthPx; ++x)
                if (row[x] >> plane & 1) line[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            appendPcxLine(out, line.data(), bytes);
        }
    }
    return out;
}

}  // namespace library::picture
