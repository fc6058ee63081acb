#pragma once
// Fitting a picture to a display mode's screen, whose pixels are not square in the
// 640 x 200 and 640 x 350 modes: the picture keeps its proportions as a person sees
// them, and one larger than the screen is scaled down to fit it by averaging the
// light of the source pixels each screen pixel covers.
#include <cstdint>
#include <vector>

#include "library/picture/colour.h"
#include "library/picture/rgba_image.h"

namespace library::picture {

struct ScreenShape {
    int widthPx = 0;
    int heightPx = 0;
    double pixelAspect = 1;  // a pixel's height over its width on a 4:3 monitor
};

struct PixelSize {
    int widthPx = 0;
    int heightPx = 0;
};

// A picture in the screen's pixels: its light laid over black (a half-transparent pixel
// gives half its light), and which pixels are wholly transparent (they become colour 0).
struct ScreenPicture {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<Linear> light;
    std::vector<uint8_t> opaque;  // 1 where any of the pixel is covered
};

// The screen of display mode 0 (640 x 200), 1 (640 x 350) or 2 (640 x 480).
ScreenShape screenShapeOf(int mode);
// The size a picture of square pixels takes on that screen.
PixelSize fittedSize(int widthPx, int heightPx, const ScreenShape& screen);
ScreenPicture fitToScreen(const RgbaImage& image, const ScreenShape& screen);

}  // namespace library::picture
