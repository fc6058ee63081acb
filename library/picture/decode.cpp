#include "library/picture/decode.h"

#include <cstring>

#include "library/picture/pixbuf_decode.h"

namespace library::picture {

namespace {

bool startsWith(const uint8_t* bytes, size_t size, const char* magic, size_t length) {
    return size >= length && std::memcmp(bytes, magic, length) == 0;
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
    const char* type = pixbufType(formatOf(bytes, size));
    if (type == nullptr) return Decoded::UNKNOWN_FORMAT;
    return decodeWithPixbuf(type, bytes, size, image);
}

}  // namespace library::picture
