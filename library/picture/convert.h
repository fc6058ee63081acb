#pragma once
// A decoded picture made into a 16-colour picture of a display mode's screen: fitted
// to the screen, its palette chosen among the EGA colours under a rule, its pixels
// put onto that palette with or without dithering.
#include <cstdint>
#include <vector>

#include "library/picture/palette_choice.h"
#include "library/picture/rgba_image.h"

namespace library::picture {

struct ConvertOptions {
    int mode = 1;  // display mode 0, 1 or 2
    bool dither = true;
    PaletteRule rule = blackBackgroundRule();
    // The box the picture is fitted into, in screen pixels; 0: the whole screen's side.
    int boxWidthPx = 0;
    int boxHeightPx = 0;
};

struct IndexedPicture {
    int widthPx = 0;
    int heightPx = 0;
    std::vector<uint8_t> indices;  // palette entry per pixel, rows top to bottom
    EgaPalette palette{};
};

IndexedPicture convertPicture(const RgbaImage& image, const ConvertOptions& options);

}  // namespace library::picture
