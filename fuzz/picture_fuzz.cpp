// The picture reader and conversion as the editor's import and quizimg use them: any
// bytes either decode to a picture of at most 16 megapixels or are refused with no
// pixels, and a decoded picture converts to a 16-colour picture that fits the screen.
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "library/picture/convert.h"
#include "library/picture/decode.h"
#include "library/picture/fit.h"

namespace picture = library::picture;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    picture::RgbaImage image;
    if (picture::decodePicture(data, size, &image) != picture::Decoded::OK) {
        assert(image.rgba.empty() && "a refused picture left pixels");
        return 0;
    }
    assert(image.widthPx > 0 && image.heightPx > 0 &&
           int64_t{image.widthPx} * image.heightPx <= picture::MAX_PIXELS);
    assert(image.rgba.size() == size_t{4} * image.widthPx * image.heightPx);
    picture::ConvertOptions options;
    options.mode = static_cast<int>(size % 3);
    options.dither = size % 2 == 0;
    const picture::IndexedPicture converted = picture::convertPicture(image, options);
    const picture::ScreenShape screen = picture::screenShapeOf(options.mode);
    assert(converted.widthPx >= 1 && converted.widthPx <= screen.widthPx);
    assert(converted.heightPx >= 1 && converted.heightPx <= screen.heightPx);
    assert(converted.indices.size() == size_t{1} * converted.widthPx * converted.heightPx);
    for (uint8_t index : converted.indices) assert(index < picture::PALETTE_ENTRIES);
    for (uint8_t ega : converted.palette) assert(ega < picture::EGA_COLOURS);
    return 0;
}
