/*
 * Fits the image to the screen first, so palette and pixels are both worked out from the fitted
 * picture.
 */
#include "library/picture/convert.h"

#include "library/picture/dither.h"
#include "library/picture/fit.h"

namespace library::picture {

IndexedPicture convertPicture(const RgbaImage& image, const ConvertOptions& options) {
    const ScreenPicture fitted = fitToScreen(image, screenShapeOf(options.mode));
    IndexedPicture picture{fitted.widthPx, fitted.heightPx, {}, {}};
    // Chosen before the mapping, whose indices point into it.
    picture.palette = choosePalette(fitted, options.rule, options.dither);
    picture.indices = mapToPalette(fitted, picture.palette, options.dither);
    return picture;
}

}  // namespace library::picture
