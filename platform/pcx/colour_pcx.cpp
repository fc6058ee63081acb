// Run-length scan lines as the 16-colour decoder reads them (a byte with both top bits
// set repeats the next byte, a run is cut at its line's end), each line holding its
// planes one after the other: the colour numbers, or red, green and blue.
#include "platform/pcx/colour_pcx.h"

#include <algorithm>

namespace platform::pcx {

namespace {

constexpr size_t MAP_256_BYTES = 768;
constexpr uint8_t MAP_256_MARK = 12;  // the byte before the 256-colour map

struct Reader {
    const uint8_t* at;
    const uint8_t* end;
};

// One scan line of lineBytes bytes; false when the data stops before its end.
bool decodeLine(Reader& reader, uint8_t* line, size_t lineBytes) {
    size_t done = 0;
    while (done < lineBytes) {
        if (reader.at == reader.end) return false;
        uint8_t value = *reader.at++;
        size_t count = 1;
        if ((value & 0xC0) == 0xC0) {
            if (reader.at == reader.end) return false;
            count = value & 0x3F;
            value = *reader.at++;
        }
        count = std::min(count, lineBytes - done);
        std::fill(line + done, line + done + count, value);
        done += count;
    }
    return true;
}

}  // namespace

bool colourImage(const Header& header) {
    return header.bitsPerPixel == 8 && (header.planes == 1 || header.planes == 3);
}

int16_t decodeColourPcx(const uint8_t* bytes, size_t size, ColourImage* image) {
    *image = ColourImage{};
    if (size > 0 && bytes[0] != MANUFACTURER) return NOT_PCX;
    if (size < HEADER_BYTES) return READ_FAILED;
    const Header header = parseHeader(bytes);
    if (!colourImage(header) || header.xMax < header.xMin || header.yMax < header.yMin)
        return BAD_FORMAT;
    const int width = header.xMax - header.xMin + 1;
    const int height = header.yMax - header.yMin + 1;
    if (header.bytesPerLine < width) return BAD_FORMAT;
    if (int64_t{width} * height > MAX_COLOUR_PIXELS) return TOO_LARGE;
    const bool mapped = header.planes == 1;
    if (mapped && (size < HEADER_BYTES + MAP_256_BYTES + 1 ||
                   bytes[size - MAP_256_BYTES - 1] != MAP_256_MARK))
        return BAD_FORMAT;
    const uint8_t* map = mapped ? bytes + size - MAP_256_BYTES : nullptr;
    Reader reader{bytes + HEADER_BYTES, mapped ? map - 1 : bytes + size};
    const size_t lineBytes = size_t{header.bytesPerLine} * header.planes;
    std::vector<uint8_t> line(lineBytes);
    std::vector<uint8_t> rgba(size_t{4} * width * height);
    for (int y = 0; y < height; ++y) {
        if (!decodeLine(reader, line.data(), lineBytes)) return BAD_FORMAT;
        uint8_t* out = rgba.data() + size_t{4} * width * y;
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c)
                out[c] = mapped ? map[3 * line[x] + c] : line[c * header.bytesPerLine + x];
            out[3] = 0xFF;
        }
    }
    *image = {width, height, std::move(rgba)};
    return OK;
}

}  // namespace platform::pcx
