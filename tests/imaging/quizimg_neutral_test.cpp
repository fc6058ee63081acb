// Neutral pictures through quizimg in both modes: flat grey fields, dark grey strokes on
// white as text is drawn, and a grey photograph come out in the palette's neutral
// colours only; flat, each pixel takes the neutral palette colour nearest in CIE L*
// (near-black goes to black), and dithered, each region keeps its light. The PCX files
// are read back by netpbm and measured here, not by the conversion's own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/demo/netpbm.h"
#include "tests/library/picture/picture_files.h"
#include "tests/support/scenario.h"

namespace {

double lightOf(int srgb) {
    const double v = srgb / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double lStarOf(int srgb) {
    const double y = lightOf(srgb);
    return y <= 216.0 / 24389 ? y * 24389 / 27 : 116 * std::cbrt(y) - 16;
}

constexpr int SIDE = 96;

// Eight grey fields in rows of 12, from #1a1a1a to #eeeeee.
constexpr int FIELD_LEVELS[] = {0x1a, 0x22, 0x2a, 0x44, 0x66, 0x88, 0xcc, 0xee};

uint32_t grey(int level) {
    return static_cast<uint32_t>(level) * 0x01010100u | 0xFFu;
}

uint32_t fields(int, int y) {
    return grey(FIELD_LEVELS[y / 12]);
}

// Strokes two pixels wide with a half-covered pixel each side, in #1a1a1a, #222222 and
// #2a2a2a on white, as a line of text is drawn.
uint32_t text(int x, int y) {
    static constexpr int INK[] = {0x1a, 0x22, 0x2a};
    const int ink = INK[y / 32], column = x % 8;
    if (column == 2 || column == 3) return grey(ink);
    if (column == 1 || column == 4) return grey((ink + 255) / 2);
    return grey(255);
}

// Soft light and shade with a grain over it.
uint32_t photo(int x, int y) {
    const uint32_t grain = (static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u) >> 28;
    const double shade = 120 + 100 * std::sin(x / 13.0) * std::cos(y / 11.0);
    return grey(std::clamp(static_cast<int>(shade) + static_cast<int>(grain) - 8, 0, 255));
}

struct Converted {
    tests_demo::Ppm ppm;
    std::vector<int> neutralLevels;  // the palette's neutral colours, as sRGB levels
};

Converted convert(const std::string& folder, const char* name, uint32_t (*colour)(int, int),
                  bool dither) {
    tests_library_picture::writeFile(
        folder + "/" + name + ".png",
        tests_library_picture::encodeAs("png", tests_library_picture::imageOf(SIDE, SIDE, colour)));
    std::vector<std::string> args = {std::string(name) + ".png", "out.pcx", "--mode", "2"};
    if (!dither) args.push_back("--no-dither");
    const tests_support::Outcome outcome =
        tests_support::run({QUIZIMG_PATH, folder, "", args, {{"LC_ALL", "C.UTF-8"}}});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    Converted converted{tests_demo::decodePcx(folder + "/out.pcx"), {}};
    const std::string pcx = tests_support::readFile(folder + "/out.pcx");
    for (int e = 0; e < 16; ++e) {
        const auto* rgb = reinterpret_cast<const uint8_t*>(&pcx[16 + 3 * e]);
        if (rgb[0] == rgb[1] && rgb[1] == rgb[2]) converted.neutralLevels.push_back(rgb[0]);
    }
    return converted;
}

const uint8_t* at(const tests_demo::Ppm& ppm, int x, int y) {
    return &ppm.rgb[3 * (size_t{1} * y * ppm.width + x)];
}

// The neutral palette colour nearest to the level in L*, or -1 when two are nearly as
// near (within 3 L*: perceptual scales of lightness differ that much midway between
// two greys), where either answer is right.
int nearestNeutral(const std::vector<int>& levels, int level) {
    std::vector<std::pair<double, int>> by;
    for (int l : levels) by.push_back({std::abs(lStarOf(l) - lStarOf(level)), l});
    std::sort(by.begin(), by.end());
    if (by.size() > 1 && by[1].first - by[0].first < 3) return -1;
    return by[0].second;
}

TEST(QuizimgNeutral, GreysComeOutInNeutralColoursInBothModes) {
    const std::string folder = tests_support::makeFolder("neutral");
    const struct {
        const char* name;
        uint32_t (*colour)(int, int);
    } pictures[] = {{"fields", fields}, {"text", text}, {"photo", photo}};
    for (const auto& p : pictures) {
        for (bool dither : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (dither ? " dithered" : " flat"));
            const Converted c = convert(folder, p.name, p.colour, dither);
            ASSERT_EQ(c.ppm.width, SIDE);
            ASSERT_EQ(c.ppm.height, SIDE);
            int tinted = 0, wrong = 0;
            for (int y = 0; y < SIDE; ++y)
                for (int x = 0; x < SIDE; ++x) {
                    const uint8_t* rgb = at(c.ppm, x, y);
                    tinted += rgb[0] != rgb[1] || rgb[1] != rgb[2];
                    const int want = nearestNeutral(c.neutralLevels, p.colour(x, y) >> 24);
                    wrong += !dither && want >= 0 && rgb[0] != want;
                }
            EXPECT_EQ(tinted, 0) << "pixels in a colour that is not neutral";
            EXPECT_EQ(wrong, 0) << "flat pixels not in the neutral colour nearest in L*";
            if (!dither) continue;
            // Dithered, every 8 x 8 block keeps the light of the source's block.
            for (int by = 0; by < SIDE; by += 8)
                for (int bx = 0; bx < SIDE; bx += 8) {
                    double source = 0, shown = 0;
                    for (int y = by; y < by + 8; ++y)
                        for (int x = bx; x < bx + 8; ++x) {
                            source += lightOf(static_cast<int>(p.colour(x, y) >> 24));
                            shown += lightOf(at(c.ppm, x, y)[0]);
                        }
                    EXPECT_NEAR(shown / 64, source / 64, 0.04) << "block " << bx << "," << by;
                }
        }
    }
}

TEST(QuizimgNeutral, NearBlackTextOnWhiteIsBlack) {
    const std::string folder = tests_support::makeFolder("near_black");
    const Converted c = convert(folder, "text", text, false);
    ASSERT_EQ(c.ppm.width, SIDE);
    for (int y : {5, 40}) {  // the strokes of #1a1a1a and of #222222
        SCOPED_TRACE(y);
        EXPECT_EQ(at(c.ppm, 2, y)[0], 0);
        EXPECT_EQ(at(c.ppm, 3, y)[2], 0);
        EXPECT_EQ(at(c.ppm, 6, y)[1], 255);
    }
}

}  // namespace
