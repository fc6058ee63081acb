// Fitting a picture to a display mode's screen: the size it takes, with the mode's
// pixel shape, the light of the pixels averaged when it is scaled down, and partial
// transparency laid over black.
#include "library/picture/fit.h"

#include <gtest/gtest.h>

#include "tests/library/picture/picture_files.h"

namespace {

namespace picture = library::picture;

struct SizeCase {
    int mode;
    int widthPx, heightPx;
    int fittedWidthPx, fittedHeightPx;
};

TEST(PictureFit, SizeKeepsTheProportionsAPersonSees) {
    const SizeCase cases[] = {
        {0, 640, 480, 640, 200},  // a 4:3 picture fills each screen
        {1, 640, 480, 640, 350},  {2, 640, 480, 640, 480},
        {2, 1280, 960, 640, 480},  // larger: scaled down
        {0, 100, 100, 100, 42},    // smaller: only the pixel shape corrected
        {1, 300, 200, 300, 146},  {2, 300, 200, 300, 200},
        {2, 2000, 100, 640, 32},  // a wide strip fits the width
        {0, 100, 2000, 24, 200},  // a tall one fits the height
        {0, 1, 1, 1, 1},          // never less than a pixel
    };
    for (const SizeCase& c : cases) {
        const picture::PixelSize size =
            picture::fittedSize(c.widthPx, c.heightPx, picture::screenShapeOf(c.mode));
        EXPECT_EQ(size.widthPx, c.fittedWidthPx)
            << c.widthPx << "x" << c.heightPx << " mode " << c.mode;
        EXPECT_EQ(size.heightPx, c.fittedHeightPx)
            << c.widthPx << "x" << c.heightPx << " mode " << c.mode;
    }
}

// Black and white columns, and a transparent right half of the bottom rows.
uint32_t stripes(int x, int y) {
    if (y >= 2 && x >= 2) return 0xFFFFFF00u;
    return x % 2 ? 0xFFFFFFFFu : 0x000000FFu;
}

TEST(PictureFit, ScalingAveragesLightAndCoverage) {
    // 4 x 4 onto a screen half as wide: each screen pixel covers two columns.
    const picture::RgbaImage image = tests_library_picture::imageOf(4, 4, stripes);
    const picture::ScreenPicture fitted = picture::fitToScreen(image, {2, 480, 1.0});
    ASSERT_EQ(fitted.widthPx, 2);
    ASSERT_EQ(fitted.heightPx, 2);
    // Black beside white mixes to half the light, not to half the sRGB value.
    EXPECT_NEAR(fitted.light[0].r, 0.5f, 1e-4);
    EXPECT_NEAR(fitted.light[0].b, 0.5f, 1e-4);
    EXPECT_EQ(fitted.opaque[0], 1);
    // Bottom right: fully transparent.
    EXPECT_EQ(fitted.opaque[3], 0);
    // Bottom left: opaque stripes.
    EXPECT_EQ(fitted.opaque[2], 1);
    EXPECT_NEAR(fitted.light[2].g, 0.5f, 1e-4);
}

// White at the alpha of its column: 0, 1, 64, 127, 128, 192, 255.
uint32_t fade(int x, int) {
    static constexpr uint32_t ALPHAS[] = {0, 1, 64, 127, 128, 192, 255};
    return 0xFFFFFF00u | ALPHAS[x];
}

TEST(PictureFit, PartialTransparencyIsLaidOverBlack) {
    // A soft edge fades to black through every alpha; only what is wholly transparent
    // is left to colour 0.
    const picture::RgbaImage image = tests_library_picture::imageOf(7, 1, fade);
    const picture::ScreenPicture fitted = picture::fitToScreen(image, picture::screenShapeOf(2));
    ASSERT_EQ(fitted.widthPx, 7);
    for (int x = 0; x < 7; ++x) {
        const float alpha = static_cast<float>(fade(x, 0) & 0xFF) / 255;
        EXPECT_EQ(fitted.opaque[x], alpha > 0 ? 1 : 0) << x;
        EXPECT_NEAR(fitted.light[x].g, alpha, 1e-4) << x;
    }
}

TEST(PictureFit, APictureThatFitsKeepsEveryPixel) {
    const picture::RgbaImage image = tests_library_picture::imageOf(4, 4, stripes);
    const picture::ScreenPicture fitted = picture::fitToScreen(image, picture::screenShapeOf(2));
    ASSERT_EQ(fitted.widthPx, 4);
    for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(fitted.light[x].r, x % 2 ? 1.0f : 0.0f);
    EXPECT_EQ(fitted.opaque[4 * 3 + 3], 0);
}

}  // namespace
