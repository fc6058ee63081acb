// The PCX writer's files, read back by netpbm's pcxtoppm, a reader written elsewhere.
#include "tools/demo/pcx_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/scenario.h"
#include "tools/demo/output.h"

namespace {

#ifdef PCXTOPPM_PATH
constexpr const char* PCXTOPPM = PCXTOPPM_PATH;
#else
constexpr const char* PCXTOPPM = nullptr;
#endif

// An image block (gfx::getImage layout) from rows of hex digits, one per pixel.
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
gfx::Palette testPalette() {
    gfx::Palette palette{16, {}};
    const int8_t values[16] = {0, 9, 18, 27, 36, 45, 54, 63, 7, 56, 1, 2, 4, 8, 16, 32};
    for (int i = 0; i < 16; ++i) palette.colors[i] = values[i];
    return palette;
}

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Decodes the file with pcxtoppm; an empty image when it refuses.
Ppm decodeElsewhere(const std::vector<uint8_t>& pcx, const std::string& name) {
    std::string folder = scenario::makeFolder(name);
    std::string pcxPath = folder + "/picture.pcx";
    std::string ppmPath = folder + "/picture.ppm";
    EXPECT_EQ(output::writeFile(pcxPath.c_str(), pcx.data(), pcx.size()), 0);
    std::string command =
        std::string(PCXTOPPM) + " " + pcxPath + " >" + ppmPath + " 2>" + folder + "/errors";
    Ppm ppm;
    if (std::system(command.c_str()) != 0) return ppm;
    std::string bytes = scenario::readFile(ppmPath);
    int maxValue = 0;
    int used = 0;
    if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &ppm.width, &ppm.height, &maxValue, &used) != 3)
        return Ppm{};
    ppm.rgb.assign(bytes.begin() + used + 1, bytes.end());
    return ppm;
}

void expectPixels(const Ppm& ppm, const std::vector<std::string>& rows,
                  const uint8_t map[pcxwriter::MAP_BYTES]) {
    ASSERT_EQ(ppm.width, static_cast<int>(rows[0].size()));
    ASSERT_EQ(ppm.height, static_cast<int>(rows.size()));
    ASSERT_EQ(ppm.rgb.size(), static_cast<size_t>(ppm.width) * ppm.height * 3);
    for (int y = 0; y < ppm.height; ++y)
        for (int x = 0; x < ppm.width; ++x) {
            int colour = std::stoi(rows[y].substr(x, 1), nullptr, 16);
            const uint8_t* got = &ppm.rgb[(static_cast<size_t>(y) * ppm.width + x) * 3];
            ASSERT_TRUE(got[0] == map[colour * 3] && got[1] == map[colour * 3 + 1] &&
                        got[2] == map[colour * 3 + 2])
                << "pixel " << x << "," << y << " colour " << colour;
        }
}

class PcxWriter : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!PCXTOPPM) GTEST_SKIP() << "pcxtoppm (Debian netpbm) is not installed";
    }
};

TEST(PcxColourMap, EgaBitsGiveThirdsOfFullIntensity) {
    gfx::Palette palette{16, {0, 1, 8, 9, 2, 16, 4, 32, 63, 20, 0, 0, 0, 0, 0, 0}};
    uint8_t map[pcxwriter::MAP_BYTES];
    pcxwriter::colourMap(palette, map);
    const uint8_t expected[10][3] = {{0, 0, 0},          {0, 0, 0xAA},   {0, 0, 0x55}, {0, 0, 0xFF},
                                     {0, 0xAA, 0},       {0, 0x55, 0},   {0xAA, 0, 0}, {0x55, 0, 0},
                                     {0xFF, 0xFF, 0xFF}, {0xAA, 0x55, 0}};
    for (int i = 0; i < 10; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(map[i * 3 + c], expected[i][c]) << "colour " << i;
}

TEST_F(PcxWriter, FourPlanesKeepEveryColourAndOddWidths) {
    // 13 pixels: an odd strip count padded to even bytes per line, every colour once.
    std::vector<std::string> rows = {"0123456789ABC", "DEF0F0F0F0F0F", "FEDCBA9876543"};
    std::vector<uint8_t> block = blockFromGrid(rows);
    gfx::Palette palette = testPalette();
    uint8_t map[pcxwriter::MAP_BYTES];
    pcxwriter::colourMap(palette, map);
    expectPixels(decodeElsewhere(pcxwriter::encodeFourPlanes(block.data(), palette), "four"), rows,
                 map);
}

TEST_F(PcxWriter, LongRunsAndCountLikeBytesSurviveEncoding) {
    // 640 white pixels make runs of 0xFF longer than 63; the 0xC5 pattern needs escaping.
    std::vector<std::string> rows = {std::string(640, 'F'), std::string(640, '0'),
                                     std::string(320, 'C') + std::string(320, '5')};
    for (int x = 0; x < 640; x += 8) rows[1].replace(x, 8, "FF000F0F");
    std::vector<uint8_t> block = blockFromGrid(rows);
    gfx::Palette palette = testPalette();
    std::vector<uint8_t> pcx = pcxwriter::encodeFourPlanes(block.data(), palette);
    EXPECT_LT(pcx.size(), block.size()) << "runs are not encoded";
    uint8_t map[pcxwriter::MAP_BYTES];
    pcxwriter::colourMap(palette, map);
    expectPixels(decodeElsewhere(pcx, "runs"), rows, map);
}

TEST_F(PcxWriter, OnePlaneMakesEveryColourButZeroTheForeground) {
    std::vector<std::string> rows = {"0F0F00FFFF1", "A000000000F"};
    std::vector<uint8_t> block = blockFromGrid(rows);
    gfx::Palette palette = testPalette();
    std::vector<uint8_t> pcx = pcxwriter::encodeOnePlane(block.data(), palette);
    EXPECT_EQ(pcx[65], 1);
    uint8_t map[pcxwriter::MAP_BYTES];
    pcxwriter::colourMap(palette, map);
    for (auto& row : rows)
        for (auto& c : row) c = c == '0' ? '0' : 'F';
    expectPixels(decodeElsewhere(pcx, "one"), rows, map);
    EXPECT_EQ(pcx[16 + 3], map[45]) << "map entry 1 is not colour 15";
}

}  // namespace
