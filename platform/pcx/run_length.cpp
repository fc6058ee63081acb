// Run-length decoding of the scan lines straight into the display planes. Each scan
// line holds its plane strips one after the other, plane 0 first; a byte with both top
// bits set repeats the next byte (low six bits) times. A one-plane image goes to all
// four planes; one of two or three planes fills those and leaves the higher planes 0. Data that
// stops short ends the image; a run past the end of its line is cut there; pixels off the screen
// and padding bits past the width are dropped.
#include <algorithm>

#include "platform/dos/files.h"
#include "platform/pcx/kit_state.h"
#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"

namespace platform::pcx {

namespace {

constexpr uint32_t CHUNK_BYTES = 8192;

// The file being decoded, read one chunk at a time.
struct Stream {
    int handle = -1;
    uint8_t chunk[CHUNK_BYTES] = {};
    int32_t have = 0;
    int32_t at = 0;
};

// Where the decoded bytes go.
struct Target {
    uint8_t* planes[platform::vga::PLANES] = {};
    int left = 0;  // screen column of the image's first pixel
    int top = 0;
    int widthPx = 0;  // pixels of the image per line
    int planeCount = 1;
    uint32_t bytesPerLine = 0;
};

Stream stream;

bool nextByte(uint8_t* byte) {
    if (stream.at == stream.have) {
        stream.have =
            std::max<int32_t>(platform::dos::read(stream.handle, stream.chunk, CHUNK_BYTES), 0);
        stream.at = 0;
        if (stream.have == 0) return false;
    }
    *byte = stream.chunk[stream.at++];
    return true;
}

// Merges the masked bits of image plane `plane` into the byte at offset of the display
// planes it feeds: all four for a one-plane image, else its own; with plane 0 the
// display planes the image has none for get 0 bits.
void mergeByte(const Target& target, int plane, uint32_t offset, uint8_t mask, uint8_t bits) {
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        uint8_t value = bits;
        if (target.planeCount > 1 && p != plane) {
            if (plane != 0 || p < target.planeCount) continue;
            value = 0;
        }
        uint8_t& cell = target.planes[p][offset];
        cell = static_cast<uint8_t>((cell & ~mask) | (value & mask));
    }
}

// Puts decoded byte `value` at byte position `at` of scan line `line`.
void putByte(const Target& target, int line, uint32_t at, uint8_t value) {
    int plane = static_cast<int>(at / target.bytesPerLine);
    int column = static_cast<int>(at % target.bytesPerLine) * 8;
    if (column >= target.widthPx) return;
    int screenColumn = target.left + column;
    if (screenColumn >= platform::vga::WIDTH_PX) return;
    int valid = std::min(8, target.widthPx - column);
    auto mask = static_cast<uint8_t>(0xFF << (8 - valid));
    int shift = screenColumn % 8;
    auto offset = static_cast<uint32_t>((target.top + line) * platform::vga::BYTES_PER_ROW +
                                        screenColumn / 8);
    mergeByte(target, plane, offset, static_cast<uint8_t>(mask >> shift),
              static_cast<uint8_t>(value >> shift));
    if (shift > 0 && screenColumn / 8 + 1 < platform::vga::BYTES_PER_ROW)
        mergeByte(target, plane, offset + 1, static_cast<uint8_t>(mask << (8 - shift)),
                  static_cast<uint8_t>(value << (8 - shift)));
}

// Decodes one scan line; false when the data ran out.
bool decodeLine(const Target& target, int line) {
    uint32_t lineBytes = target.bytesPerLine * static_cast<uint32_t>(target.planeCount);
    uint32_t at = 0;
    while (at < lineBytes) {
        uint8_t value = 0;
        if (!nextByte(&value)) return false;
        uint32_t count = 1;
        if ((value & 0xC0) == 0xC0) {
            count = value & 0x3F;
            if (!nextByte(&value)) return false;
        }
        count = std::min(count, lineBytes - at);
        for (uint32_t i = 0; i < count; ++i) putByte(target, line, at + i, value);
        at += count;
    }
    return true;
}

void decodeImage(const Header& header, Target& target) {
    for (int p = 0; p < platform::vga::PLANES; ++p) target.planes[p] = platform::vga::plane(p);
    target.widthPx = header.xMax - header.xMin + 1;
    target.planeCount = header.planes;
    target.bytesPerLine = header.bytesPerLine;
    int lines =
        std::min(header.yMax - header.yMin + 1, displayHeightPx(kit.displayType) - target.top);
    stream.have = stream.at = 0;
    for (int line = 0; line < lines; ++line)
        if (!decodeLine(target, line)) return;
}

}  // namespace

int16_t drawPcxFile(const char* fileName, int x, int y, int page) {
    if (kit.displayType == 0) return NO_DISPLAY;
    if (page != 0 || x < 0 || x >= platform::vga::WIDTH_PX || y < 0 ||
        y >= displayHeightPx(kit.displayType))
        return BAD_PLACE;
    uint8_t bytes[HEADER_BYTES] = {};
    int32_t got = 0;
    stream.handle = openAndRead(fileName, 0, bytes, HEADER_BYTES, &got);
    if (stream.handle < 0) return OPEN_FAILED;
    int16_t result = OK;
    Header header = parseHeader(bytes);
    if (got > 0 && bytes[0] != MANUFACTURER)
        result = NOT_PCX;
    else if (got < HEADER_BYTES)
        result = READ_FAILED;
    else if (!decodable(header))
        result = BAD_FORMAT;
    if (result == OK) {
        Target target;
        target.left = x;
        target.top = y;
        decodeImage(header, target);
    }
    platform::dos::close(stream.handle);
    stream.handle = -1;
    return result;
}

}  // namespace platform::pcx
