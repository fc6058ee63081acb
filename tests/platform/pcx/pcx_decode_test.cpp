// Decoding PCX images onto the display: one to four planes, placement, clipping to
// the screen, and files that lie about their sizes or are not PCX files at all.
#include <random>

#include "platform/pcx/pcx.h"
#include "tests/platform/pcx/pcx_fixture.h"

namespace tests_platform_pcx {
namespace {

// Ten columns need two bytes per plane strip and leave six padding bits, which scanLines sets.
// Together the rows use all sixteen colours, so each plane gets both set and clear bits.
const std::vector<std::string> SIXTEEN_COLOURS = {"0123456789", "ABCDEF0123", "FEDCBA9876"};

TEST_F(PcxKit, FourPlanesFillTheFourPlanesAndLeavePaddingAlone) {
    Bytes bytes = header(1, 4, 2, 9, 2);
    scanLines(bytes, SIXTEEN_COLOURS, 4, 2);
    // Colour 7 marks what the image must not touch. The header's 9 and 2 are last indices, so the
    // image is 10 x 3: columns 10 and 11 and the fourth row must still read 7, where drawn padding
    // would show as F.
    paintRows(0, 4, 7);
    ASSERT_EQ(platform::pcx::drawPcxFile(file("four.pcx", bytes).c_str(), 0, 0, 0),
              platform::pcx::OK);
    EXPECT_EQ(grid(0, 0, 12, 4),
              "012345678977\n"
              "ABCDEF012377\n"
              "FEDCBA987677\n"
              "777777777777\n");
}

// A set bit lands in all four planes and gives colour 15, a clear bit gives 0, so the digits can
// only be F or 0 inside the image. Column 7 lies past the width and keeps its 7.
TEST_F(PcxKit, OnePlaneGoesToAllFourPlanes) {
    Bytes bytes = header(1, 1, 1, 6, 1);
    scanLines(bytes, {"1010110", "0111001"}, 1, 1);
    paintRows(0, 2, 7);
    ASSERT_EQ(platform::pcx::drawPcxFile(file("one.pcx", bytes).c_str(), 0, 0, 0),
              platform::pcx::OK);
    EXPECT_EQ(grid(0, 0, 8, 2), "F0F0FF07\n0FFF00F7\n");
}

TEST_F(PcxKit, TwoAndThreePlanesFillTheirPlanesAndClearTheHigherOnes) {
    // Over a screen of colour 15 the planes an image has none for come out 0, inside
    // the image only.
    const struct {
        int planes;
        std::vector<std::string> rows;
        const char* screen;
    } cases[] = {
        {2, {"0123012", "3210321"}, "0123012F\n3210321F\nFFFFFFFF\n"},
        {3, {"0123456", "7654321"}, "0123456F\n7654321F\nFFFFFFFF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planes);
        Bytes bytes = header(1, c.planes, 1, 6, 1);
        scanLines(bytes, c.rows, c.planes, 1);
        // The screen starts with all planes set, so a plane that was skipped instead of cleared
        // would show: with two planes, colour 1 would come out as D. The last column and row stay
        // F because they lie outside the 7 x 2 image.
        paintRows(0, 3, 15);
        ASSERT_EQ(platform::pcx::drawPcxFile(file("few.pcx", bytes).c_str(), 0, 0, 0),
                  platform::pcx::OK);
        EXPECT_EQ(grid(0, 0, 8, 3), c.screen);
    }
}

// Column 3 is not on a byte boundary: the first five pixels of a strip go into one screen byte and
// the sixth starts the next. The grid begins one row above the image and ends one below, so a
// stray row would show too.
TEST_F(PcxKit, CornerAtAnOddColumnShiftsEveryByte) {
    Bytes bytes = header(1, 4, 2, 9, 2);
    scanLines(bytes, SIXTEEN_COLOURS, 4, 2);
    ASSERT_EQ(platform::pcx::drawPcxFile(file("four.pcx", bytes).c_str(), 3, 2, 0),
              platform::pcx::OK);
    EXPECT_EQ(grid(0, 1, 14, 5),
              "00000000000000\n"
              "00001234567890\n"
              "000ABCDEF01230\n"
              "000FEDCBA98760\n"
              "00000000000000\n");
}

// A 700 x 400 image: colour 9 left of column 640, colour 6 from there on.
TEST_F(PcxKit, ImageLargerThanTheScreenIsClipped) {
    // 88 bytes a line hold 704 pixels, enough for the 700 of the width.
    Bytes bytes = header(1, 4, 88, 699, 399);
    for (int line = 0; line < 400; ++line) {
        for (int p = 0; p < 4; ++p) {
            // Colour 9 is binary 1001, planes 0 and 3; colour 6 is 0110, the other two. That is
            // why one flag, inverted for the last run, serves both colours.
            const bool nine = p == 0 || p == 3;
            // The 80 bytes left of column 640 are split in two because a run holds at most 63.
            run(bytes, 40, nine ? 0xFF : 0x00);
            run(bytes, 40, nine ? 0xFF : 0x00);
            run(bytes, 8, nine ? 0x00 : 0xFF);
        }
    }
    // Plane memory goes on below the visible rows, so rows 350 to 354 are painted to catch
    // anything drawn past the bottom.
    paintRows(350, 5, 5);
    ASSERT_EQ(platform::pcx::drawPcxFile(file("big.pcx", bytes).c_str(), 0, 0, 0),
              platform::pcx::OK);
    EXPECT_EQ(grid(636, 0, 4, 2), "9999\n9999\n");
    EXPECT_EQ(grid(0, 1, 4, 1), "9999\n");
    // Rows 350 and 351 keep colour 5: neither the image's later rows nor the part of row 349 past
    // column 639 may reach them.
    EXPECT_EQ(grid(0, 348, 2, 4), "99\n99\n55\n55\n");
}

// The file itself is valid, so the refusals come from the place alone. 640 and 350 are the first
// column and row outside the screen, and page 1 is refused even at the corner 0, 0.
TEST_F(PcxKit, CornerOffTheScreenOrAnotherPageIsRefused) {
    Bytes bytes = header(1, 1, 1, 7, 0);
    literal(bytes, {0xFF});
    const std::string name = file("one.pcx", bytes);
    EXPECT_EQ(platform::pcx::drawPcxFile(name.c_str(), 0, 0, 1), platform::pcx::BAD_PLACE);
    EXPECT_EQ(platform::pcx::drawPcxFile(name.c_str(), 640, 0, 0), platform::pcx::BAD_PLACE);
    EXPECT_EQ(platform::pcx::drawPcxFile(name.c_str(), 0, 350, 0), platform::pcx::BAD_PLACE);
    // The limit follows the selected display: with 200 rows, row 200 is already outside, though it
    // fits the 350-row display that SetUp selects.
    ASSERT_EQ(platform::pcx::selectPcxDisplay(platform::pcx::DISPLAY_EGA_200), platform::pcx::OK);
    EXPECT_EQ(platform::pcx::drawPcxFile(name.c_str(), 0, 200, 0), platform::pcx::BAD_PLACE);
    EXPECT_EQ(platform::pcx::drawPcxFile("missing.pcx", 0, 0, 0), platform::pcx::OPEN_FAILED);
    EXPECT_EQ(platform::pcx::selectPcxDisplay(4), platform::pcx::NO_DISPLAY);
    EXPECT_EQ(grid(0, 0, 8, 1), "00000000\n");
}

struct BrokenFile {
    const char* what;
    Bytes bytes;
    int16_t result;
    const char* screen;  // the 16 x 2 pixels at the corner afterwards
};

// Appends the data raw, unlike literal(): bytes from 0xC0 up stay run counts, which is what lets
// the cases write broken runs.
Bytes withData(Bytes bytes, const Bytes& data) {
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// Sets only the low byte, so xMin must be below 256; header() leaves the high byte 0.
Bytes withMinX(Bytes bytes, int xMin) {
    bytes[platform::pcx::AT_X_MIN] = static_cast<uint8_t>(xMin);
    return bytes;
}

const char* const UNTOUCHED = "0000000000000000\n0000000000000000\n";

// Damaged data still returns OK with what could be decoded, while an impossible header is refused
// before drawing. In the second case C5 asks for five F0 bytes on a line of one: one is kept, four
// are dropped, and 0F starts the next line. In C0 FF 81 the count is zero, so FF is used up
// without output and 81 gives F000000F.
TEST_F(PcxKit, InconsistentFilesDecodeOnlyAsFarAsTheyHoldTogether) {
    // A complete header apart from its first byte, so NOT_PCX can come only from that byte.
    const Bytes notPcx = [] {
        Bytes b = header(1, 1, 1, 7, 1);
        b[0] = 0;
        return b;
    }();
    const BrokenFile cases[] = {
        {"data stops in the first line", withData(header(1, 4, 1, 7, 1), {0xC1, 0xFF}),
         platform::pcx::OK, "1111111100000000\n0000000000000000\n"},
        {"a run past the end of its line", withData(header(1, 1, 1, 7, 1), {0xC5, 0xF0, 0x0F}),
         platform::pcx::OK, "FFFF000000000000\n0000FFFF00000000\n"},
        {"fewer bytes per line than the width needs",
         withData(header(1, 1, 1, 15, 1), {0xAA, 0x55}), platform::pcx::OK,
         "F0F0F0F000000000\n0F0F0F0F00000000\n"},
        {"a run of no bytes", withData(header(1, 1, 1, 7, 0), {0xC0, 0xFF, 0x81}),
         platform::pcx::OK, "F000000F00000000\n0000000000000000\n"},
        {"a run count as the last byte", withData(header(1, 1, 1, 7, 0), {0xC5}), platform::pcx::OK,
         UNTOUCHED},
        {"bytes per line 65535 in four planes", withData(header(1, 4, 0xFFFF, 7, 1), {0xC1, 0xFF}),
         platform::pcx::OK, "1111111100000000\n0000000000000000\n"},
        {"8 bits per pixel", withData(header(8, 1, 8, 7, 1), {0xFF}), platform::pcx::BAD_FORMAT,
         UNTOUCHED},
        {"5 planes", withData(header(1, 5, 1, 7, 1), {0xFF}), platform::pcx::BAD_FORMAT, UNTOUCHED},
        {"no planes", withData(header(1, 0, 1, 7, 1), {0xFF}), platform::pcx::BAD_FORMAT,
         UNTOUCHED},
        {"xMax before xMin", withMinX(header(1, 1, 1, 2, 1), 5), platform::pcx::BAD_FORMAT,
         UNTOUCHED},
        {"wider than 16-bit sizes hold", withData(header(1, 1, 1, 0x8000, 0), {0xFF}),
         platform::pcx::BAD_FORMAT, UNTOUCHED},
        {"no bytes per line", withData(header(1, 1, 0, 7, 1), {0xFF}), platform::pcx::BAD_FORMAT,
         UNTOUCHED},
        {"first byte not 10", notPcx, platform::pcx::NOT_PCX, UNTOUCHED},
        {"header cut short", firstBytes(header(1, 1, 1, 7, 1), 60), platform::pcx::READ_FAILED,
         UNTOUCHED},
        {"empty file", {}, platform::pcx::READ_FAILED, UNTOUCHED},
    };
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one corner of the screen, so what the last one drew must go before
        // UNTOUCHED can be expected.
        paintRows(0, 2, 0);
        EXPECT_EQ(platform::pcx::drawPcxFile(file("broken.pcx", c.bytes).c_str(), 0, 0, 0),
                  c.result);
        // Checked for refused files too: an error must leave the screen as it was.
        EXPECT_EQ(grid(0, 0, 16, 2), c.screen);
    }
}

TEST_F(PcxKit, RandomFilesNeverWriteBelowTheScreen) {
    // Headers of any sizes with random data: whatever is drawn, the plane memory past
    // the last row of the 640 x 350 screen keeps its bytes.
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        Bytes bytes =
            header(1, random() % 2 ? 4 : 1, 1 + random() % 300, random() % 2000, random() % 1000);
        bytes[platform::pcx::AT_X_MIN] = static_cast<uint8_t>(random() % 4);
        const size_t dataBytes = random() % 20000;
        for (size_t i = 0; i < dataBytes; ++i) bytes.push_back(static_cast<uint8_t>(random()));
        paintRows(350, 10, 5);
        // Taken anew each round, after the rows are repainted, so a stray write is pinned to the
        // round that made it.
        const std::string below = grid(0, 350, 640, 10);
        SCOPED_TRACE(round);
        // The corner is kept on the screen, or the result would be BAD_PLACE and nothing would be
        // drawn.
        const int x = static_cast<int>(random() % 640), y = static_cast<int>(random() % 350);
        ASSERT_EQ(platform::pcx::drawPcxFile(file("random.pcx", bytes).c_str(), x, y, 0),
                  platform::pcx::OK);
        ASSERT_EQ(grid(0, 350, 640, 10), below);
    }
}

}  // namespace
}  // namespace tests_platform_pcx
