// Run-length scan lines as the 16-colour files have them (a byte with both top bits set
// repeats the next byte, a run is cut at its line's end), each line holding its planes
// one after the other: the colour numbers, or red, green and blue.
#include "library/picture/colour_pcx.h"

#include <algorithm>
#include <vector>

#include "library/picture/pcx_encode.h"

namespace library::picture {

namespace {

constexpr uint8_t MANUFACTURER = 10;
constexpr size_t MAP_256_BYTES = 768;
constexpr uint8_t MAP_256_MARK = 12;  // the byte before the 256-colour map

int word(const uint8_t* bytes, int at) {
    return bytes[at] | bytes[at + 1] << 8;
}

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

bool colourPcx(const uint8_t* bytes, size_t size) {
    return size >= PCX_HEADER_BYTES && bytes[0] == MANUFACTURER && bytes[3] == 8 &&
           (bytes[65] == 1 || bytes[65] == 3);
}

Decoded decodePcx(const uint8_t* bytes, size_t size, RgbaImage* image) {
    *image = RgbaImage{};
    if (!colourPcx(bytes, size)) return Decoded::UNKNOWN_FORMAT;
    const int width = word(bytes, 8) - word(bytes, 4) + 1;
    const int height = word(bytes, 10) - word(bytes, 6) + 1;
    const int planes = bytes[65];
    const int bytesPerLine = word(bytes, 66);
    if (width <= 0 || height <= 0 || bytesPerLine < width) return Decoded::DAMAGED;
    if (int64_t{width} * height > MAX_PIXELS) return Decoded::TOO_LARGE;
    const bool mapped = planes == 1;
    if (mapped && (size < PCX_HEADER_BYTES + MAP_256_BYTES + 1 ||
                   bytes[size - MAP_256_BYTES - 1] != MAP_256_MARK))
        return Decoded::DAMAGED;
    const uint8_t* map = mapped ? bytes + size - MAP_256_BYTES : nullptr;
    Reader reader{bytes + PCX_HEADER_BYTES, mapped ? map - 1 : bytes + size};
    const size_t lineBytes = size_t{1} * bytesPerLine * planes;
    std::vector<uint8_t> line(lineBytes);
    std::vector<uint8_t> rgba(size_t{4} * width * height);
    for (int y = 0; y < height; ++y) {
        if (!decodeLine(reader, line.data(), lineBytes)) return Decoded::DAMAGED;
        uint8_t* out = rgba.data() + size_t{4} * width * y;
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c)
                out[c] = mapped ? map[3 * line[x] + c] : line[c * bytesPerLine + x];
            out[3] = 0xFF;
        }
    }
    *image = {width, height, std::move(rgba)};
    return Decoded::OK;
}

}  // namespace library::picture
