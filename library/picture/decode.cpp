#include "library/picture/decode.h"

#include <cstring>

#include "library/picture/colour_pcx.h"
#include "library/picture/jpeg_decode.h"
#include "library/picture/pixbuf_decode.h"
#include "library/picture/png_decode.h"

namespace library::picture {

namespace {

bool startsWith(const uint8_t* bytes, size_t size, const char* magic, size_t length) {
    return size >= length && std::memcmp(bytes, magic, length) == 0;
}

uint32_t little(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

uint32_t big(const uint8_t* at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
    return value;
}

// A header's size as it stands, up to 2^32 - 1 each way, is weighed without a product
// that could overflow.
Decoded bySize(int64_t width, int64_t height) {
    return height != 0 && width > MAX_PIXELS / height ? Decoded::TOO_LARGE : Decoded::OK;
}

// PNG's first chunk, IHDR, gives the width and height.
Decoded checkPng(const uint8_t* bytes, size_t size) {
    if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return Decoded::DAMAGED;
    return bySize(big(bytes + 16, 4), big(bytes + 20, 4));
}

// JPEG's frame header (a SOF segment: C0 to CF but for C4, C8 and CC) gives the height
// and the width; the segments before it are walked by their lengths.
Decoded checkJpeg(const uint8_t* bytes, size_t size) {
    size_t at = 2;
    while (at + 9 <= size && bytes[at] == 0xFF) {
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill bytes before a marker
            ++at;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return bySize(big(bytes + at + 7, 2), big(bytes + at + 5, 2));
        at += 2 + big(bytes + at + 2, 2);
    }
    return Decoded::OK;  // no frame header: the decoder says what is wrong
}

// GIF's logical screen gives the size every frame is drawn in.
Decoded checkGif(const uint8_t* bytes, size_t size) {
    if (size < 10) return Decoded::DAMAGED;
    return bySize(little(bytes + 6, 2), little(bytes + 8, 2));
}

// gdk-pixbuf's BMP loader sizes its buffers by the header's fields as they stand: a BMP
// is decoded only when its info header is one of the known ones, its pixels start inside
// the file, its colour table is of a sane length, and its picture is neither empty nor
// too large.
Decoded checkBmp(const uint8_t* bytes, size_t size) {
    constexpr size_t INFO_AT = 14;
    constexpr uint32_t MAX_TABLE_COLOURS = 1 << 16;
    if (size < INFO_AT + 16) return Decoded::DAMAGED;
    const uint32_t infoBytes = little(bytes + INFO_AT, 4);
    const uint32_t pixelsAt = little(bytes + 10, 4);
    if (pixelsAt > size || pixelsAt < INFO_AT + infoBytes) return Decoded::DAMAGED;
    if (infoBytes >= 40 && size >= 50 && little(bytes + 46, 4) > MAX_TABLE_COLOURS)
        return Decoded::DAMAGED;
    int64_t width = 0, height = 0;
    if (infoBytes == 12) {  // the OS/2 header: 16-bit sizes
        width = little(bytes + 18, 2);
        height = little(bytes + 20, 2);
    } else if (infoBytes == 16 || infoBytes == 40 || infoBytes == 52 || infoBytes == 56 ||
               infoBytes == 64 || infoBytes == 108 || infoBytes == 124) {
        width = static_cast<int32_t>(little(bytes + 18, 4));
        height = static_cast<int32_t>(little(bytes + 22, 4));
        if (height < 0) height = -height;  // rows top to bottom
    } else {
        return Decoded::DAMAGED;
    }
    if (width <= 0 || height <= 0) return Decoded::DAMAGED;
    return bySize(width, height);
}

// The size the header claims, refused before any decoder allocates or inflates a thing.
Decoded checkHeader(Format format, const uint8_t* bytes, size_t size) {
    switch (format) {
        case Format::PNG:
            return checkPng(bytes, size);
        case Format::JPEG:
            return checkJpeg(bytes, size);
        case Format::GIF:
            return checkGif(bytes, size);
        case Format::BMP:
            return checkBmp(bytes, size);
        case Format::PCX:  // its decoder reads its fixed header first
        case Format::UNKNOWN:
            break;
    }
    return Decoded::OK;
}

}  // namespace

Format formatOf(const uint8_t* bytes, size_t size) {
    if (startsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return Format::PNG;
    if (startsWith(bytes, size, "\xFF\xD8\xFF", 3)) return Format::JPEG;
    if (startsWith(bytes, size, "GIF87a", 6) || startsWith(bytes, size, "GIF89a", 6))
        return Format::GIF;
    if (startsWith(bytes, size, "BM", 2)) return Format::BMP;
    if (colourPcx(bytes, size)) return Format::PCX;
    return Format::UNKNOWN;
}

Decoded decodePicture(const uint8_t* bytes, size_t size, RgbaImage* image) {
    *image = RgbaImage{};
    if (size > MAX_FILE_BYTES) return Decoded::TOO_LARGE;
    const Format format = formatOf(bytes, size);
    if (format == Format::UNKNOWN) return Decoded::UNKNOWN_FORMAT;
    const Decoded checked = checkHeader(format, bytes, size);
    if (checked != Decoded::OK) return checked;
    switch (format) {
        case Format::PNG:
            return decodePng(bytes, size, image);
        case Format::JPEG:
            return decodeJpeg(bytes, size, image);
        case Format::GIF:
            return decodeWithPixbuf("gif", bytes, size, image);
        case Format::BMP:
            return decodeWithPixbuf("bmp", bytes, size, image);
        case Format::PCX:
            return decodePcx(bytes, size, image);
        case Format::UNKNOWN:
            break;
    }
    return Decoded::UNKNOWN_FORMAT;
}

}  // namespace library::picture
