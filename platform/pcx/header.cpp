// The 128-byte header: reading it and telling whether it describes a decodable image.
#include "platform/dos/files.h"
#include "platform/pcx/kit_state.h"
#include "platform/pcx/pcx.h"

namespace platform::pcx {

namespace {

// Builds 16-bit header fields from low-byte-first pairs, so bytes 0x80 0x02 give 640 on any host.
// Parsing validates nothing; the extent and plane tests are a separate step before drawing.
uint16_t word(const uint8_t* bytes, int at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

Header parseHeader(const uint8_t bytes[HEADER_BYTES]) {
    Header header;
    header.bitsPerPixel = bytes[AT_BITS_PER_PIXEL];
    header.xMin = word(bytes, AT_X_MIN);
    header.yMin = word(bytes, AT_Y_MIN);
    header.xMax = word(bytes, AT_X_MAX);
    header.yMax = word(bytes, AT_Y_MAX);
    header.planes = bytes[AT_PLANES];
    header.bytesPerLine = word(bytes, AT_BYTES_PER_LINE);
    return header;
}

bool decodable(const Header& header) {
    // Corners are inclusive, so equal ones describe one pixel. Max is compared with min first
    // because a negative difference would pass the MAX_EXTENT test.
    return header.bitsPerPixel == 1 && header.planes >= 1 && header.planes <= 4 &&
           header.xMax >= header.xMin && header.xMax - header.xMin <= MAX_EXTENT &&
           header.yMax >= header.yMin && header.yMax - header.yMin <= MAX_EXTENT &&
           header.bytesPerLine > 0;
}

int16_t readPcxHeader(const char* fileName, uint8_t buffer[HEADER_BYTES]) {
    int32_t got = 0;
    int handle = openAndRead(fileName, 0, buffer, HEADER_BYTES, &got);
    if (handle < 0) return OPEN_FAILED;
    platform::dos::close(handle);
    // Length comes before the first byte here, so a short file gives READ_FAILED whatever it
    // starts with.
    if (got < HEADER_BYTES) return READ_FAILED;
    return buffer[0] == MANUFACTURER ? OK : NOT_PCX;
}

}  // namespace platform::pcx
