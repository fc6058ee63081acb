// The decoder against Debian's netpbm, written elsewhere: pictures that ppmtopcx makes
// decode to the colours of the source, and pcxtoppm reads a file of ours as we do.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/pcx/pcx.h"
#include "tests/platform/pcx/pcx_fixture.h"
#include "tests/support/scenario.h"

namespace tests_platform_pcx {
namespace {

// The defaulted comparison lets EXPECT_EQ compare whole images, sizes included.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

using RgbImage = std::vector<std::vector<Rgb>>;

// Looks the tools up through the shell and uses only the exit status. Tests that get false skip
// themselves, so a machine without netpbm does not fail.
bool haveNetpbm() {
    return std::system("command -v ppmtopcx pcxtoppm >/dev/null 2>&1") == 0;
}

// The width is taken from the first row, so the image needs at least one row and all its rows must
// have the same length.
void writePpm(const std::string& path, const RgbImage& image) {
    std::ofstream out(path);
    out << "P3\n" << image[0].size() << ' ' << image.size() << "\n255\n";
    for (const auto& row : image)
        for (const Rgb& c : row) out << c.red << ' ' << c.green << ' ' << c.blue << '\n';
}

// Reads the plain or raw PPM that pcxtoppm writes (through pnmtoplainpnm).
RgbImage readPlainPpm(const std::string& path) {
    // The samples are read as decimal text separated by any white space. If the file cannot be
    // opened, width and height stay 0 and the result is an empty image, which then fails the
    // comparison.
    std::ifstream in(path);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    RgbImage image(static_cast<size_t>(height), std::vector<Rgb>(static_cast<size_t>(width)));
    for (auto& row : image)
        for (Rgb& c : row) in >> c.red >> c.green >> c.blue;
    return image;
}

// The screen's colour numbers looked up in the file's colour map.
RgbImage decodedColours(const Bytes& file, int width, int height) {
    // Comparing colours instead of colour numbers leaves the encoder free to order its map as it
    // likes. Only what is on the screen is read, so the file must have been drawn at 0, 0 first.
    RgbImage image(static_cast<size_t>(height), std::vector<Rgb>(static_cast<size_t>(width)));
    const std::string digits = grid(0, 0, width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour =
                std::stoi(digits.substr(static_cast<size_t>(y * (width + 1) + x), 1), nullptr, 16);
            const uint8_t* entry = file.data() + platform::pcx::AT_COLOUR_MAP + 3 * colour;
            image[static_cast<size_t>(y)][static_cast<size_t>(x)] = {entry[0], entry[1], entry[2]};
        }
    }
    return image;
}

Bytes bytesOf(const std::string& path) {
    const std::string text = tests_support::readFile(path);
    return Bytes(text.begin(), text.end());
}

constexpr int LEVELS[4] = {0, 85, 170, 255};

// The widths 21 and 13 are not multiples of 8, so each line ends in the middle of a byte.
TEST_F(PcxKit, PicturesMadeByPpmtopcxDecodeToTheirSourceColours) {
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm's ppmtopcx is not installed";
    RgbImage sixteen(7, std::vector<Rgb>(21));
    RgbImage two(5, std::vector<Rgb>(13));
    for (size_t y = 0; y < sixteen.size(); ++y)
        for (size_t x = 0; x < sixteen[y].size(); ++x) {
            // Each row holds all 16 colours, and 3 * y shifts the pattern so that rows put in the
            // wrong order would be noticed.
            const size_t i = (x + 3 * y) % 16;
            // i % 4 and i / 4 together identify i, so the 16 colours differ. For i = 6 they are 2
            // and 1, which gives 170, 85, 255.
            sixteen[y][x] = {LEVELS[i % 4], LEVELS[i / 4], LEVELS[(i % 4 + i / 4) % 4]};
        }
    for (size_t y = 0; y < two.size(); ++y)
        for (size_t x = 0; x < two[y].size(); ++x)
            two[y][x] = (x * y + x) % 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    writePpm("sixteen.ppm", sixteen);
    writePpm("two.ppm", two);
    ASSERT_EQ(std::system("ppmtopcx -planes 4 sixteen.ppm >sixteen.pcx 2>/dev/null"), 0);
    ASSERT_EQ(std::system("ppmtopcx two.ppm >two.pcx 2>/dev/null"), 0);

    ASSERT_EQ(platform::pcx::drawPcxFile("sixteen.pcx", 0, 0, 0), platform::pcx::OK);
    EXPECT_EQ(decodedColours(bytesOf("sixteen.pcx"), 21, 7), sixteen);

    const Bytes twoFile = bytesOf("two.pcx");
    // Makes sure that the encoder chose a single plane; otherwise the check below would not test
    // the one-plane case.
    ASSERT_EQ(twoFile[platform::pcx::AT_PLANES], 1);
    ASSERT_EQ(platform::pcx::drawPcxFile("two.pcx", 0, 0, 0), platform::pcx::OK);
    const std::string digits = grid(0, 0, 13, 5);
    // One-plane pixels are drawn as 0 or 15, so they are not looked up in the map: white must be F
    // and black 0. The 14 is the width of 13 plus the newline.
    for (size_t y = 0; y < two.size(); ++y)
        for (size_t x = 0; x < two[y].size(); ++x)
            EXPECT_EQ(digits[y * 14 + x], two[y][x].red ? 'F' : '0') << x << ',' << y;
}

TEST_F(PcxKit, PicturesOfFourAndEightColoursFromPpmtopcxDecodeInTwoAndThreePlanes) {
    // ppmtopcx writes 2 planes for 3 or 4 colours and 3 planes for 5 to 8.
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm's ppmtopcx is not installed";
    for (int colours : {4, 8}) {
        SCOPED_TRACE(colours);
        RgbImage image(6, std::vector<Rgb>(19));
        for (size_t y = 0; y < image.size(); ++y)
            for (size_t x = 0; x < image[y].size(); ++x) {
                const size_t i = (x + 2 * y + x / 5) % static_cast<size_t>(colours);
                // The colours must all differ, or the encoder would need fewer planes. With eight,
                // i and i + 4 share red and blue, and green tells them apart: 0 for i = 0, 170 for
                // i = 4.
                image[y][x] = {LEVELS[i % 4], LEVELS[(i / 2) % 4], LEVELS[(3 * i) % 4]};
            }
        writePpm("few.ppm", image);
        ASSERT_EQ(std::system("ppmtopcx few.ppm >few.pcx 2>/dev/null"), 0);
        const Bytes bytes = bytesOf("few.pcx");
        // Confirms the plane count the case is meant for before anything is drawn.
        ASSERT_EQ(bytes[platform::pcx::AT_PLANES], colours == 4 ? 2 : 3);
        // Starting from colour 15, a higher plane left uncleared would turn colour 1 into 9 or
        // more and pick the wrong map entry.
        paintRows(0, 6, 15);
        ASSERT_EQ(platform::pcx::drawPcxFile("few.pcx", 0, 0, 0), platform::pcx::OK);
        EXPECT_EQ(decodedColours(bytes, 19, 6), image);
    }
}

// The other direction: here the file is built by hand and netpbm is the judge. The map from
// header() has 16 distinct colours, colour 10 being 160, 80, 40, so a swapped plane would change
// the picture.
TEST_F(PcxKit, PcxtoppmReadsOurFileAsWeDo) {
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm's pcxtoppm is not installed";
    Bytes bytes = header(1, 4, 2, 9, 2);
    scanLines(bytes, {"0123456789", "ABCDEF0123", "FEDCBA9876"}, 4, 2);
    file("ours.pcx", bytes);
    // The status is that of the last command in the pipe. pnmtoplainpnm turns the picture into the
    // decimal text that readPlainPpm expects.
    ASSERT_EQ(std::system("pcxtoppm ours.pcx 2>/dev/null | pnmtoplainpnm >ours.ppm 2>/dev/null"),
              0);
    ASSERT_EQ(platform::pcx::drawPcxFile("ours.pcx", 0, 0, 0), platform::pcx::OK);
    EXPECT_EQ(decodedColours(bytes, 10, 3), readPlainPpm("ours.ppm"));
}

}  // namespace
}  // namespace tests_platform_pcx
