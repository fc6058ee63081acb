#include "library/picture/decode.h"

#include <cstring>

#include "library/picture/pixbuf_decode.h"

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
    return width * height > MAX_PIXELS ? Decoded::TOO_LARGE : Decoded::OK;
}

const char* pixbufType(Format format) {
    switch (format) {
        case Format::PNG:
            return "png";
        case Format::JPEG:
            return "jpeg";
        case Format::GIF:
            return "gif";
        case Format::BMP:
            return "bmp";
        case Format::UNKNOWN:
            break;
    }
    return nullptr;
}

}  // namespace

Format formatOf(const uint8_t* bytes, size_t size) {
    if (startsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return Format::PNG;
    if (startsWith(bytes, size, "\xFF\xD8\xFF", 3)) return Format::JPEG;
    if (startsWith(bytes, size, "GIF87a", 6) || startsWith(bytes, size, "GIF89a", 6))
        return Format::GIF;
    if (startsWith(bytes, size, "BM", 2)) return Format::BMP;
    return Format::UNKNOWN;
}

Decoded decodePicture(const uint8_t* bytes, size_t size, RgbaImage* image) {
    *image = RgbaImage{};
    if (size > MAX_FILE_BYTES) return Decoded::TOO_LARGE;
    const Format format = formatOf(bytes, size);
    const char* type = pixbufType(format);
    if (type == nullptr) return Decoded::UNKNOWN_FORMAT;
    if (format == Format::BMP) {
        const Decoded checked = checkBmp(bytes, size);
        if (checked != Decoded::OK) return checked;
    }
    return decodeWithPixbuf(type, bytes, size, image);
}

}  // namespace library::picture
