// The PCX writer's files, read back by netpbm's pcxtoppm, a reader written elsewhere.
#include "tools/demo/pcx_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/demo/netpbm.h"
#include "tests/support/scenario.h"
#include "tools/demo/output.h"

namespace {

// An image block (platform::gfx::getImage layout) from rows of hex digits, one per pixel.
std::vector<uint8_t> blockFromGrid(const std::vector<std::string>& rows) {
    int width = static_cast<int>(rows[0].size());
    int height = static_cast<int>(rows.size());
    int strip = (width + 7) / 8;
    std::vector<uint8_t> block(4 + 4 * strip * height + 2, 0);
    block[0] = static_cast<uint8_t>(width - 1);
    block[1] = static_cast<uint8_t>((width - 1) >> 8);
    block[2] = static_cast<uint8_t>(height - 1);
    block[3] = static_cast<uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int colour = std::stoi(rows[y].substr(x, 1), nullptr, 16);
            for (int plane = 0; plane < 4; ++plane)
                if (colour >> plane & 1)
                    block[4 + (y * 4 + 3 - plane) * strip + x / 8] |= 0x80 >> (x % 8);
        }
    return block;
}

// Distinct EGA values, none of them the default, so a wrong map entry shows.
platform::gfx::Palette testPalette() {
    platform::gfx::Palette palette{16, {}};
    const int8_t values[16] = {0, 9, 18, 27, 36, 45, 54, 63, 7, 56, 1, 2, 4, 8, 16, 32};
    for (int i = 0; i < 16; ++i) palette.colors[i] = values[i];
    return palette;
}

class PcxWriter : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!tests_demo::pcxtoppm()) GTEST_SKIP() << "pcxtoppm (Debian netpbm) is not installed";
        tools::demo::colourMap(palette, map);
    }

    // The writer's file for the grid, decoded elsewhere, compared pixel by pixel.
    void expectRoundTrip(const std::vector<std::string>& rows, bool onePlane) {
        std::vector<uint8_t> block = blockFromGrid(rows);
        pcx = onePlane ? tools::demo::encodeOnePlane(block.data(), palette)
                       : tools::demo::encodeFourPlanes(block.data(), palette);
        std::string path = tests_support::makeFolder("pcx") + "/picture.pcx";
        ASSERT_EQ(tools::demo::writeFile(path.c_str(), pcx.data(), pcx.size()), 0);
        tests_demo::Ppm ppm = tests_demo::decodePcx(path);
        EXPECT_EQ(tests_demo::firstDifference(ppm, block.data(), map, onePlane), "");
    }

    platform::gfx::Palette palette = testPalette();
    uint8_t map[library::picture::PCX_MAP_BYTES] = {};
    std::vector<uint8_t> pcx;
};

TEST(PcxColourMap, EgaBitsGiveThirdsOfFullIntensity) {
    platform::gfx::Palette palette{16, {0, 1, 8, 9, 2, 16, 4, 32, 63, 20, 0, 0, 0, 0, 0, 0}};
    uint8_t map[library::picture::PCX_MAP_BYTES];
    tools::demo::colourMap(palette, map);
    const uint8_t expected[10][3] = {{0, 0, 0},          {0, 0, 0xAA},   {0, 0, 0x55}, {0, 0, 0xFF},
                                     {0, 0xAA, 0},       {0, 0x55, 0},   {0xAA, 0, 0}, {0x55, 0, 0},
                                     {0xFF, 0xFF, 0xFF}, {0xAA, 0x55, 0}};
    for (int i = 0; i < 10; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(map[i * 3 + c], expected[i][c]) << "colour " << i;
}

TEST_F(PcxWriter, FourPlanesKeepEveryColourAndOddWidths) {
    // 13 pixels: an odd strip count padded to even bytes per line, every colour once.
    expectRoundTrip({"0123456789ABC", "DEF0F0F0F0F0F", "FEDCBA9876543"}, false);
    EXPECT_EQ(pcx[65], 4);
}

TEST_F(PcxWriter, LongRunsAndCountLikeBytesSurviveEncoding) {
    // 640 white pixels make runs of 0xFF longer than 63; the 0xC5 pattern needs escaping.
    std::vector<std::string> rows = {std::string(640, 'F'), std::string(640, '0'),
                                     std::string(320, 'C') + std::string(320, '5')};
    for (int x = 0; x < 640; x += 8) rows[1].replace(x, 8, "FF000F0F");
    expectRoundTrip(rows, false);
    EXPECT_LT(pcx.size(), 4u * 80 * 3) << "runs are not encoded";
}

TEST_F(PcxWriter, OnePlaneMakesEveryColourButZeroTheForeground) {
    expectRoundTrip({"0F0F00FFFF1", "A000000000F"}, true);
    EXPECT_EQ(pcx[65], 1);
    EXPECT_EQ(pcx[16 + 3], map[45]) << "map entry 1 is not colour 15";
}

}  // namespace
