// The kit's colour images: 256-colour and 24-bit files decoded from memory into their
// pixels' colours, runs cut at the end of their line; files that stop short, lack their
// 256-colour map or claim more than 16 megapixels refused without pixels.
#include <gtest/gtest.h>

#include "platform/pcx/colour_pcx.h"
#include "tests/platform/pcx/pcx_fixture.h"

namespace tests_platform_pcx {
namespace {

// A 3 x 2 256-colour file: colour numbers 0, 200, 255 / a run of 7 cut after the line's
// four bytes (three pixels and a pad), and its map giving colour c the triple (c, 255 - c, 7).
Bytes twoFiftySixColours() {
    Bytes file = header(8, 1, 4, 2, 1);
    literal(file, {0, 200, 255, 0});
    run(file, 7, 9);
    file.push_back(12);
    for (int c = 0; c < 256; ++c) {
        file.push_back(static_cast<uint8_t>(c));
        file.push_back(static_cast<uint8_t>(255 - c));
        file.push_back(7);
    }
    return file;
}

// A 2 x 1 24-bit file: per line red, green and blue strips of two bytes each.
Bytes trueColour() {
    Bytes file = header(8, 3, 2, 1, 0);
    literal(file, {10, 20, 30, 40, 50, 60});
    return file;
}

std::vector<uint32_t> pixelsOf(const platform::pcx::ColourImage& image) {
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        pixels.push_back(uint32_t{image.rgba[i]} << 16 | image.rgba[i + 1] << 8 |
                         image.rgba[i + 2]);
    return pixels;
}

TEST(PcxColour, TwoFiftySixColourAndTrueColourFilesGiveTheirPixels) {
    platform::pcx::ColourImage image;
    const Bytes mapped = twoFiftySixColours();
    ASSERT_EQ(platform::pcx::decodeColourPcx(mapped.data(), mapped.size(), &image),
              platform::pcx::OK);
    ASSERT_EQ(image.widthPx, 3);
    ASSERT_EQ(image.heightPx, 2);
    EXPECT_EQ(pixelsOf(image),
              (std::vector<uint32_t>{0x00FF07, 0xC83707, 0xFF0007, 0x09F607, 0x09F607, 0x09F607}));
    EXPECT_EQ(image.rgba[3], 0xFF);
    const Bytes rgb = trueColour();
    ASSERT_EQ(platform::pcx::decodeColourPcx(rgb.data(), rgb.size(), &image), platform::pcx::OK);
    EXPECT_EQ(pixelsOf(image), (std::vector<uint32_t>{0x0A1E32, 0x14283C}));
}

TEST(PcxColour, BrokenFilesAreRefusedWithoutPixels) {
    const Bytes mapped = twoFiftySixColours();
    Bytes noMark = mapped;
    noMark[noMark.size() - 769] = 0;
    Bytes shortLines = trueColour();
    shortLines.pop_back();
    Bytes huge = header(8, 3, 5000, 4999, 4000);
    Bytes narrow = header(8, 1, 2, 2, 1);  // fewer bytes a line than pixels
    const struct {
        const char* what;
        Bytes file;
        int16_t result;
    } cases[] = {
        {"no map mark", noMark, platform::pcx::BAD_FORMAT},
        {"lines stop short", shortLines, platform::pcx::BAD_FORMAT},
        {"more than 16 megapixels", huge, platform::pcx::TOO_LARGE},
        {"bytes per line below the width", narrow, platform::pcx::BAD_FORMAT},
        {"a 16-colour file", header(1, 4, 2, 9, 9), platform::pcx::BAD_FORMAT},
        {"shorter than the header", firstBytes(mapped, 100), platform::pcx::READ_FAILED},
        {"not a PCX file", Bytes{'G', 'I', 'F'}, platform::pcx::NOT_PCX},
    };
    for (const auto& c : cases) {
        platform::pcx::ColourImage image;
        EXPECT_EQ(platform::pcx::decodeColourPcx(c.file.data(), c.file.size(), &image), c.result)
            << c.what;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
    }
}

}  // namespace
}  // namespace tests_platform_pcx
