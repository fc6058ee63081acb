#include "library/picture/png_decode.h"

#include <png.h>

namespace library::picture {

Decoded decodePng(const uint8_t* bytes, size_t size, RgbaImage* image) {
    *image = RgbaImage{};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Reads the chunks up to the first of the image data; a failure frees png.
    if (png_image_begin_read_from_memory(&png, bytes, size) == 0) return Decoded::DAMAGED;
    if (png.width == 0 || png.height == 0 || int64_t{png.width} * png.height > MAX_PIXELS) {
        png_image_free(&png);
        return Decoded::TOO_LARGE;
    }
    png.format = PNG_FORMAT_RGBA;
    image->rgba.resize(PNG_IMAGE_SIZE(png));
    // Fails, and frees png, when the data ends before the last row of the last pass.
    if (png_image_finish_read(&png, nullptr, image->rgba.data(), 0, nullptr) == 0) {
        *image = RgbaImage{};
        return Decoded::DAMAGED;
    }
    image->widthPx = static_cast<int>(png.width);
    image->heightPx = static_cast<int>(png.height);
    return Decoded::OK;
}

}  // namespace library::picture
