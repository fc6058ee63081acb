// Image blocks: their size and its 64 KiB limit, the exact planar layout, and putting
// them back in copy, XOR and the other operations, clipped to the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/graphics.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

using tests_platform_gfx::grid;
using tests_platform_gfx::paint;

class ImagesTest : public tests_platform_gfx::GraphicsTest {};

// A picture of w x h pixels whose colours run through all 16, row by row shifted.
std::string picture(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        // 7 and 16 share no factor, so 16 neighbouring pixels show 16 different colours. Row 0
        // begins 5, C, 3, A, and each row below adds 3.
        for (int x = 0; x < width; ++x) rows += "0123456789ABCDEF"[(x * 7 + y * 3 + 5) % 16];
        rows += '\n';
    }
    // grid writes colour 0 as '.', so the text must too, or the comparison would fail on equal
    // pixels.
    for (char& c : rows) c = c == '0' ? '.' : c;
    return rows;
}

// Sizes the buffer from imageSize before getImage fills it, so the rectangle has to stay within
// the size limit.
std::vector<uint8_t> saved(int left, int top, int right, int bottom) {
    std::vector<uint8_t> block(platform::gfx::imageSize(left, top, right, bottom));
    platform::gfx::getImage(left, top, right, bottom, block.data());
    return block;
}

// Gives the text that grid returns for an area of colour 0.
std::string blank(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) rows += std::string(width, '.') + "\n";
    return rows;
}

struct SizeCase {
    int left, top, right, bottom;
    uint16_t size;
};

// The size is 6 + 4 * (width rounded up to whole bytes) * height. For 640 x 204 that is 6 + 4 * 80
// * 204 = 65286; one more row makes 65606, which no longer fits in 16 bits. At 8 wide, 16382 rows
// give 65534 and 16383 would give 65538.
TEST_F(ImagesTest, SizeIsHeaderStripsAndTrailerUpTo64KiB) {
    const SizeCase cases[] = {
        {0, 0, 0, 0, 10},              // 1 x 1: one byte in each of four strips
        {3, 3, 10, 3, 10},             // 8 wide: still one byte
        {3, 3, 11, 3, 14},             // 9 wide: two
        {11, 5, 3, 2, 6 + 4 * 2 * 4},  // corners in either order
        {0, 0, 639, 203, 65286},       // 80 bytes x 204 rows
        {0, 0, 639, 204, platform::gfx::IMAGE_TOO_LARGE},
        {0, 0, 7, 16381, 65534},  // the largest block there is
        {0, 0, 7, 16382, platform::gfx::IMAGE_TOO_LARGE},
        {-30000, 0, 30000, 30000, platform::gfx::IMAGE_TOO_LARGE},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(platform::gfx::imageSize(c.left, c.top, c.right, c.bottom), c.size)
            << c.left << "," << c.top << " to " << c.right << "," << c.bottom;
    }
}

TEST_F(ImagesTest, GetImageWritesPlane3FirstWithZeroBitsPastTheLastColumn) {
    // The block starts at column 5, so its bits have to be shifted out of byte alignment. The F
    // pixels around it would leave stray one bits if the tail of the second byte were not masked.
    // In row 0 plane 3 is set for colours 8, 9 and A, the last three pixels, hence 01 C0.
    paint(4, 1, "F123456789AFF\nFFEDCBA9876FF\n");
    const std::vector<uint8_t> expected = {
        0x09, 0x00, 0x01, 0x00,                          // width - 1, height - 1
        0x01, 0xC0, 0x1E, 0x00, 0x66, 0x40, 0xAA, 0x80,  // row 0: planes 3, 2, 1, 0
        0xFF, 0x00, 0xF0, 0xC0, 0xCC, 0xC0, 0xAA, 0x80,  // row 1
        0x00, 0x00,                                      // trailer
    };
    EXPECT_EQ(saved(5, 1, 14, 2), expected);
}

TEST_F(ImagesTest, PutImageOfAGetImageIsTheIdentityAtAnyColumn) {
    const std::string rows = picture(19, 6);
    paint(3, 1, rows);
    const std::vector<uint8_t> block = saved(3, 1, 21, 6);
    platform::gfx::clear();
    // The columns have bit offsets 5, 0 and 6. The 19 pixels touch three bytes at 37 and 40 but
    // four at 46, where the image spills over into one more byte than a row of the block holds.
    for (int left : {37, 40, 46}) {
        platform::gfx::putImage(left, 20, block.data(), platform::gfx::COPY_PUT);
        EXPECT_EQ(grid(left, 20, 19, 6), rows) << "at column " << left;
        // These four strips are the one-pixel frame around the image; padding bits written as
        // pixels would show up there.
        EXPECT_EQ(grid(left - 1, 19, 21, 1), blank(21, 1));
        EXPECT_EQ(grid(left - 1, 26, 21, 1), blank(21, 1));
        EXPECT_EQ(grid(left - 1, 20, 1, 6), blank(1, 6));
        EXPECT_EQ(grid(left + 19, 20, 1, 6), blank(1, 6));
        platform::gfx::clear();
    }
}

TEST_F(ImagesTest, XorPutTwiceLeavesTheScreenAsItWas) {
    paint(0, 0, picture(20, 5));
    const std::vector<uint8_t> block = saved(2, 1, 12, 3);
    paint(0, 10, picture(24, 7));
    const std::string before = grid(0, 10, 24, 7);
    platform::gfx::putImage(5, 12, block.data(), platform::gfx::XOR_PUT);
    // Without this check a put that did nothing would also pass the final comparison.
    EXPECT_NE(grid(0, 10, 24, 7), before);
    platform::gfx::putImage(5, 12, block.data(), platform::gfx::XOR_PUT);
    EXPECT_EQ(grid(0, 10, 24, 7), before);
}

struct OperationCase {
    int op;
    const char* result;
};

// The image pixels 3 and C meet the screen pixels 5 and A: XOR gives 6 and 6, OR gives 7 and E,
// AND gives 1 and 8. NOT inverts the image and ignores the screen, giving C and 3.
TEST_F(ImagesTest, OperationsCombineImageAndScreenPixelByPixel) {
    paint(0, 0, "3C\n");
    const std::vector<uint8_t> block = saved(0, 0, 1, 0);
    const OperationCase ops[] = {
        {platform::gfx::COPY_PUT, "3C"}, {platform::gfx::XOR_PUT, "66"},
        {platform::gfx::OR_PUT, "7E"},   {platform::gfx::AND_PUT, "18"},
        {platform::gfx::NOT_PUT, "C3"},
    };
    for (const OperationCase& c : ops) {
        // Repainted every round because the previous operation changed the screen. The outer F
        // pixels share the byte and must survive.
        paint(10, 4, "F5AF\n");
        platform::gfx::putImage(11, 4, block.data(), c.op);
        EXPECT_EQ(grid(10, 4, 4, 1), std::string("F") + c.result + "F\n") << "operation " << c.op;
    }
}

TEST_F(ImagesTest, PutImagePartlyOffTheScreenDrawsOnlyItsVisiblePart) {
    const std::string rows = picture(12, 4);
    paint(100, 100, rows);
    const std::vector<uint8_t> block = saved(100, 100, 111, 103);
    platform::gfx::clear();
    platform::gfx::putImage(-5, -2, block.data(), platform::gfx::COPY_PUT);
    // At (-5, -2) the first five columns and first two rows are cut off, leaving columns 5 to 11
    // of rows 2 and 3. A text row is 13 characters with its newline, so row 2 starts at 2 * 13.
    EXPECT_EQ(grid(0, 0, 8, 3), picture(12, 4).substr(2 * 13 + 5, 7) + ".\n" +
                                    picture(12, 4).substr(3 * 13 + 5, 7) + ".\n" + blank(8, 1));
    EXPECT_EQ(grid(632, 0, 8, 2), blank(8, 2));  // nothing wrapped from the left
    platform::gfx::clear();
    platform::gfx::putImage(634, 347, block.data(), platform::gfx::COPY_PUT);
    // From (634, 347) there is room for six columns and three rows; the fourth image row would
    // fall past the last row.
    EXPECT_EQ(grid(634, 347, 6, 3),
              rows.substr(0, 6) + "\n" + rows.substr(13, 6) + "\n" + rows.substr(26, 6) + "\n");
    EXPECT_EQ(grid(0, 348, 8, 2), blank(8, 2));  // nothing wrapped to the right
    EXPECT_TRUE(tests_platform_gfx::zeroFrom(350 * 80));
}

TEST_F(ImagesTest, GetImagePartlyOffTheScreenReadsColourZeroThere) {
    paint(0, 0, "9A\n");
    const std::vector<uint8_t> block = saved(-2, -1, 1, 0);
    platform::gfx::clear();
    platform::gfx::putImage(10, 10, block.data(), platform::gfx::COPY_PUT);
    // Only the lower right two pixels of the 4 x 2 block were on the screen, at (0, 0) and (1, 0),
    // so 9 and A land there.
    EXPECT_EQ(grid(10, 10, 4, 2), "....\n..9A\n");
}

}  // namespace
