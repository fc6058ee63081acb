/*
 * Runs the conversion in a fixed order: the palette is chosen from the fitted pixels, not the
 * source's, and the same pixels are then mapped onto it.
 */
#include "library/picture/convert.h"

#include <algorithm>

#include "library/picture/dither.h"
#include "library/picture/fit.h"

namespace library::picture {

IndexedPicture convertPicture(const RgbaImage& image, const ConvertOptions& options) {
    ScreenShape box = screenShapeOf(options.mode);
    // A box can only shrink the screen; pixelAspect stays the mode's, so proportions hold.
    if (options.boxWidthPx > 0) box.widthPx = std::min(box.widthPx, options.boxWidthPx);
    if (options.boxHeightPx > 0) box.heightPx = std::min(box.heightPx, options.boxHeightPx);
    const ScreenPicture fitted = fitToScreen(image, box);
    IndexedPicture picture{fitted.widthPx, fitted.heightPx, {}, {}};
    picture.palette = choosePalette(fitted, options.rule, options.dither);
    picture.indices = mapToPalette(fitted, picture.palette, options.dither);
    return picture;
}

}  // namespace library::picture
