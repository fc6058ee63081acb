// Putting pixels onto the palette: without dithering each takes its nearest entry; with
// it a region mixes to its own light; a grey keeps to the neutral entries that span it;
// transparent pixels take entry 0 either way.
#include "library/picture/dither.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace picture = library::picture;

constexpr int SIDE = 128;

picture::ScreenPicture flat(float light) {
    picture::ScreenPicture p;
    p.widthPx = p.heightPx = SIDE;
    p.light.assign(SIDE * SIDE, {light, light, light});
    p.opaque.assign(SIDE * SIDE, 1);
    return p;
}

// Black in every entry but 7, which is white: the nearest of equals is the first.
picture::EgaPalette blackAndWhite() {
    picture::EgaPalette palette{};
    palette[7] = 63;
    return palette;
}

TEST(Dither, ARegionMixesToItsLight) {
    for (float light : {0.05f, 0.216f, 0.5f, 0.9f}) {
        const std::vector<uint8_t> indices =
            picture::mapToPalette(flat(light), blackAndWhite(), true);
        double sum = 0;
        for (uint8_t i : indices) {
            ASSERT_TRUE(i == 0 || i == 7) << int(i);
            sum += i == 7 ? 1.0 : 0.0;
        }
        EXPECT_NEAR(sum / indices.size(), light, 0.01) << light;
    }
}

TEST(Dither, WithoutDitheringEachPixelTakesItsNearestEntry) {
    const std::vector<uint8_t> dark = picture::mapToPalette(flat(0.1f), blackAndWhite(), false);
    const std::vector<uint8_t> light = picture::mapToPalette(flat(0.6f), blackAndWhite(), false);
    EXPECT_EQ(std::count(dark.begin(), dark.end(), 0), SIDE * SIDE);
    EXPECT_EQ(std::count(light.begin(), light.end(), 7), SIDE * SIDE);
}

TEST(Dither, AGreyTakesNeutralEntriesOnlyWhenTheySpanItsLightness) {
    // Entries: black, dark red (EGA 4: nearer to dark greys than black is, as Oklab
    // sees it), light cyan (59), and white in entry 7 or nowhere.
    picture::EgaPalette palette{};
    palette[1] = 4;
    palette[2] = 59;
    for (bool white : {true, false}) {
        palette[7] = white ? 63 : 0;
        for (bool dither : {false, true}) {
            SCOPED_TRACE(std::string(white ? "with white" : "black alone") +
                         (dither ? " dithered" : " flat"));
            for (float light : {0.015f, 0.6f}) {
                const std::vector<uint8_t> indices =
                    picture::mapToPalette(flat(light), palette, dither);
                const int tinted = static_cast<int>(indices.size()) -
                                   static_cast<int>(std::count(indices.begin(), indices.end(), 0) +
                                                    std::count(indices.begin(), indices.end(), 7));
                if (white) {
                    EXPECT_EQ(tinted, 0) << light;
                } else if (light > 0.5f) {  // far beyond black: the nearest of all entries
                    EXPECT_GT(tinted, SIDE * SIDE / 2) << light;
                }
            }
        }
    }
}

TEST(Dither, TransparentPixelsTakeEntryZeroAndPassNoError) {
    picture::ScreenPicture p = flat(1.0f);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE / 2; ++x) p.opaque[y * SIDE + x] = 0;
    for (bool dither : {false, true}) {
        const std::vector<uint8_t> indices = picture::mapToPalette(p, blackAndWhite(), dither);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                ASSERT_EQ(indices[y * SIDE + x], x < SIDE / 2 ? 0 : 7) << x << "," << y;
    }
}

}  // namespace
