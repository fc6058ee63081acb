#include "tools/demo/pcx_writer.h"

#include <cstddef>

namespace tools::demo {

namespace {

constexpr uint8_t MANUFACTURER = 10;
constexpr uint8_t VERSION = 5;
constexpr uint8_t ENCODING_RLE = 1;
constexpr int MAX_RUN = 63;
constexpr uint8_t RUN_MARK = 0xC0;  // both top bits set: a count byte

// The image block: width - 1, height - 1, then per row the strips of planes 3 to 0.
struct BlockShape {
    int width = 0;
    int height = 0;
    int stripBytes = 0;
};

BlockShape shapeOf(const uint8_t* image) {
    BlockShape shape;
    shape.width = (image[0] | image[1] << 8) + 1;
    shape.height = (image[2] | image[3] << 8) + 1;
    shape.stripBytes = (shape.width + 7) / 8;
    return shape;
}

const uint8_t* stripOf(const uint8_t* image, const BlockShape& shape, int row, int plane) {
    return image + 4 + (row * 4 + (3 - plane)) * shape.stripBytes;
}

void putWord(std::vector<uint8_t>& out, size_t at, int value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> header(const BlockShape& shape, int planes, const uint8_t map[MAP_BYTES]) {
    std::vector<uint8_t> out(HEADER_BYTES, 0);
    out[0] = MANUFACTURER;
    out[1] = VERSION;
    out[2] = ENCODING_RLE;
    out[3] = 1;  // bits per pixel in each plane
    putWord(out, 8, shape.width - 1);
    putWord(out, 10, shape.height - 1);
    putWord(out, 12, 96);  // dots per inch, for programs that print
    putWord(out, 14, 96);
    for (int i = 0; i < MAP_BYTES; ++i) out[16 + i] = map[i];
    out[65] = static_cast<uint8_t>(planes);
    putWord(out, 66, (shape.stripBytes + 1) & ~1);  // bytes per plane line, always even
    putWord(out, 68, 1);                            // colour map in use
    return out;
}

// Runs never reach past one plane's line, so any reader splits the lines right.
void encodeLine(std::vector<uint8_t>& out, const std::vector<uint8_t>& line) {
    size_t i = 0;
    while (i < line.size()) {
        size_t run = 1;
        while (i + run < line.size() && run < MAX_RUN && line[i + run] == line[i]) ++run;
        if (run > 1 || (line[i] & RUN_MARK) == RUN_MARK)
            out.push_back(static_cast<uint8_t>(RUN_MARK | run));
        out.push_back(line[i]);
        i += run;
    }
}

std::vector<uint8_t> planeLine(const uint8_t* strip, const BlockShape& shape) {
    std::vector<uint8_t> line(strip, strip + shape.stripBytes);
    if (shape.stripBytes % 2) line.push_back(0);
    return line;
}

}  // namespace

void colourMap(const platform::gfx::Palette& palette, uint8_t map[MAP_BYTES]) {
    // EGA colour bits: 0 blue, 1 green, 2 red at two thirds; 3, 4, 5 the same at one third.
    for (int i = 0; i < 16; ++i) {
        int v = palette.colors[i] & 0x3F;
        map[i * 3] = static_cast<uint8_t>((v >> 2 & 1) * 0xAA + (v >> 5 & 1) * 0x55);
        map[i * 3 + 1] = static_cast<uint8_t>((v >> 1 & 1) * 0xAA + (v >> 4 & 1) * 0x55);
        map[i * 3 + 2] = static_cast<uint8_t>((v & 1) * 0xAA + (v >> 3 & 1) * 0x55);
    }
}

std::vector<uint8_t> encodeFourPlanes(const uint8_t* image, const platform::gfx::Palette& palette) {
    BlockShape shape = shapeOf(image);
    uint8_t map[MAP_BYTES];
    colourMap(palette, map);
    std::vector<uint8_t> out = header(shape, 4, map);
    for (int row = 0; row < shape.height; ++row)
        for (int plane = 0; plane < 4; ++plane)
            encodeLine(out, planeLine(stripOf(image, shape, row, plane), shape));
    return out;
}

std::vector<uint8_t> encodeOnePlane(const uint8_t* image, const platform::gfx::Palette& palette) {
    BlockShape shape = shapeOf(image);
    uint8_t map[MAP_BYTES];
    colourMap(palette, map);
    for (int c = 0; c < 3; ++c) map[3 + c] = map[45 + c];
    std::vector<uint8_t> out = header(shape, 1, map);
    std::vector<uint8_t> any(shape.stripBytes);
    for (int row = 0; row < shape.height; ++row) {
        for (int b = 0; b < shape.stripBytes; ++b) {
            any[b] = 0;
            for (int plane = 0; plane < 4; ++plane) any[b] |= stripOf(image, shape, row, plane)[b];
        }
        encodeLine(out, planeLine(any.data(), shape));
    }
    return out;
}

}  // namespace tools::demo
