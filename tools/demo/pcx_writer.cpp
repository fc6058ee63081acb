/*
 * Turns a saved image block into PCX bytes: a header carrying the colour map, then the rows from
 * the top, each line packed by itself. Both encoders take their sizes from shapeOf and their map
 * from colourMap, and pass each line through one reused buffer of the PCX line length.
 */
#include "tools/demo/pcx_writer.h"

#include <algorithm>

#include "library/image_block.h"

namespace tools::demo {

namespace {

namespace picture = library::picture;

struct BlockShape {
    int width = 0;
    int height = 0;
    int stripBytes = 0;
};

BlockShape shapeOf(const uint8_t* image) {
    // The block stores each dimension less one, so a stored 639 means 640 pixels.
    const uint16_t widthMinus1 = library::imageWidthMinus1(image);
    return {widthMinus1 + 1, library::imageHeightMinus1(image) + 1,
            static_cast<int>(library::imageStripBytes(widthMinus1))};
}

}  // namespace

void colourMap(const platform::gfx::Palette& palette, uint8_t map[picture::PCX_MAP_BYTES]) {
    picture::EgaPalette ega{};
    // Keeps the low six bits, the range of an EGA colour number: 0x7F becomes 0x3F.
    for (int i = 0; i < picture::PALETTE_ENTRIES; ++i)
        ega[i] = static_cast<uint8_t>(palette.colors[i] & 0x3F);
    picture::pcxColourMap(ega, map);
}

std::vector<uint8_t> encodeFourPlanes(const uint8_t* image, const platform::gfx::Palette& palette) {
    const BlockShape shape = shapeOf(image);
    uint8_t map[picture::PCX_MAP_BYTES];
    colourMap(palette, map);
    std::vector<uint8_t> out =
        picture::pcxHeader(shape.width, shape.height, library::IMAGE_PLANES, map);
    std::vector<uint8_t> line(size_t(picture::pcxLineBytes(shape.width)), 0);
    for (int row = 0; row < shape.height; ++row)
        for (int plane = 0; plane < library::IMAGE_PLANES; ++plane) {
            const uint8_t* strip = library::imagePlaneStrip(image, row, plane);
            // The buffer must hold at least stripBytes; whatever lies beyond the strip keeps its
            // initial zeros in every line.
            std::copy(strip, strip + shape.stripBytes, line.begin());
            picture::appendPcxLine(out, line.data(), int(line.size()));
        }
    return out;
}

std::vector<uint8_t> encodeOnePlane(const uint8_t* image, const platform::gfx::Palette& palette) {
    const BlockShape shape = shapeOf(image);
    uint8_t map[picture::PCX_MAP_BYTES];
    colourMap(palette, map);
    // An entry is three bytes, so this copies entry 15 (bytes 45 to 47) over entry 1 (bytes 3 to
    // 5). It has to come before the header takes the map.
    std::copy(map + 45, map + 48, map + 3);
    std::vector<uint8_t> out = picture::pcxHeader(shape.width, shape.height, 1, map);
    std::vector<uint8_t> line(size_t(picture::pcxLineBytes(shape.width)), 0);
    for (int row = 0; row < shape.height; ++row) {
        for (int b = 0; b < shape.stripBytes; ++b) {
            // Cleared first because the buffer still holds the previous row. The planes are then
            // ORed: 0x80, 0x01, 0 and 0 give 0x81, two pixels set.
            line[size_t(b)] = 0;
            for (int plane = 0; plane < library::IMAGE_PLANES; ++plane)
                line[size_t(b)] |= library::imagePlaneStrip(image, row, plane)[b];
        }
        picture::appendPcxLine(out, line.data(), int(line.size()));
    }
    return out;
}

}  // namespace tools::demo
