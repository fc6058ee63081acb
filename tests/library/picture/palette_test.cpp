// The palette choice among the 64 EGA colours: the entries a rule keeps stay as they
// are, and the others get the colours the picture needs, also those it mixes from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "library/picture/palette_choice.h"

namespace {

namespace picture = library::picture;

// A picture of the given linear colours, each covering `each` pixels.
picture::ScreenPicture pictureOf(const std::vector<picture::Linear>& colours, int each) {
    picture::ScreenPicture p;
    p.widthPx = each;
    p.heightPx = static_cast<int>(colours.size());
    for (const picture::Linear& c : colours)
        for (int i = 0; i < each; ++i) p.light.push_back(c);
    p.opaque.assign(p.light.size(), 1);
    return p;
}

bool holds(const picture::EgaPalette& palette, uint8_t ega) {
    return std::find(palette.begin(), palette.end(), ega) != palette.end();
}

constexpr uint8_t BLACK = 0, BLUE = 1, RED = 4, GREY = 7, DARK_GREY = 56, YELLOW = 62, WHITE = 63;

TEST(PaletteChoice, FlatEgaColoursAreChosenAsTheyAre) {
    const picture::ScreenPicture p =
        pictureOf({picture::egaLinear(BLUE), picture::egaLinear(RED), picture::egaLinear(YELLOW),
                   picture::egaLinear(DARK_GREY)},
                  50);
    for (bool mixing : {false, true}) {
        const picture::EgaPalette palette =
            picture::choosePalette(p, picture::blackBackgroundRule(), mixing);
        EXPECT_EQ(palette[0], BLACK);
        for (uint8_t ega : {BLUE, RED, YELLOW, DARK_GREY})
            EXPECT_TRUE(holds(palette, ega)) << int(ega);
        EXPECT_EQ(std::set<uint8_t>(palette.begin(), palette.end()).size(), 16u)
            << "every entry a colour of its own";
    }
}

TEST(PaletteChoice, KeptEntriesStayWhereTheyAre) {
    picture::PaletteRule rule = picture::blackBackgroundRule();
    rule.ega[0] = 5;  // whatever entry 0 holds is kept
    rule.ega[14] = YELLOW;
    rule.ega[9] = YELLOW;
    rule.keptEntries = 1 | 1 << 9 | 1 << 14;
    const picture::EgaPalette palette = picture::choosePalette(
        pictureOf({picture::egaLinear(BLUE), picture::egaLinear(WHITE)}, 10), rule, true);
    EXPECT_EQ(palette[0], 5);
    EXPECT_EQ(palette[9], YELLOW);
    EXPECT_EQ(palette[14], YELLOW);
    EXPECT_TRUE(holds(palette, BLUE));
    EXPECT_TRUE(holds(palette, WHITE));
}

TEST(PaletteChoice, AllEntriesKeptIsTheTasksPalette) {
    picture::PaletteRule rule;
    for (int e = 0; e < 16; ++e) rule.ega[e] = static_cast<uint8_t>(e * 3);
    rule.keptEntries = 0xFFFF;
    const picture::EgaPalette palette = picture::choosePalette(
        pictureOf({picture::egaLinear(BLUE), picture::egaLinear(WHITE)}, 10), rule, true);
    EXPECT_EQ(palette, rule.ega);
}

TEST(PaletteChoice, ADitheredPictureGetsTheColoursAroundItsOwn) {
    // Light greys a little above EGA's grey (sRGB 170): to mix them the palette needs
    // the grey and white, not only the grey nearest to them all.
    std::vector<picture::Linear> greys;
    for (int v = 176; v <= 200; v += 6) {
        const float light = picture::linearOf(static_cast<uint8_t>(v));
        greys.push_back({light, light, light});
    }
    const picture::EgaPalette palette =
        picture::choosePalette(pictureOf(greys, 40), picture::blackBackgroundRule(), true);
    EXPECT_TRUE(holds(palette, GREY));
    EXPECT_TRUE(holds(palette, WHITE));
}

TEST(PaletteChoice, TransparentPixelsDoNotCount) {
    picture::ScreenPicture p = pictureOf({picture::egaLinear(BLUE), picture::egaLinear(RED)}, 20);
    std::fill(p.opaque.begin() + 20, p.opaque.end(), 0);
    picture::PaletteRule rule = picture::blackBackgroundRule();
    rule.ega = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rule.keptEntries = 0xFFFF & ~(1u << 5);  // one entry to choose
    EXPECT_EQ(picture::choosePalette(p, rule, false)[5], BLUE);
    // A wholly transparent picture still gets a palette of its own colours.
    std::fill(p.opaque.begin(), p.opaque.end(), 0);
    for (bool mixing : {false, true}) {
        const picture::EgaPalette palette =
            picture::choosePalette(p, picture::blackBackgroundRule(), mixing);
        EXPECT_EQ(std::set<uint8_t>(palette.begin(), palette.end()).size(), 16u);
    }
}

}  // namespace
