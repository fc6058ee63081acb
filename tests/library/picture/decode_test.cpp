// The picture reader: each format recognised by its content and decoded to its pixels;
// files that claim more than 16 megapixels, stop half way or are no picture refused.
#include "library/picture/decode.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/library/picture/picture_files.h"

namespace {

namespace picture = library::picture;
using tests_library_picture::Bytes;

// Six colours that differ in every channel, one of them half transparent.
uint32_t sixColours(int x, int y) {
    static constexpr uint32_t COLOURS[] = {0xFF000080u, 0x00FF00FFu, 0x0000FFFFu,
                                           0x123456FFu, 0xFEDCBAFFu, 0x808080FFu};
    return COLOURS[y * 3 + x];
}

// Flat 8 x 8 blocks, which JPEG keeps nearly exact.
uint32_t fourBlocks(int x, int y) {
    // The two comparisons agree in the top left and bottom right blocks, so these share the first
    // colour and the other two blocks take the second.
    return (x < 8) == (y < 8) ? 0xC04020FFu : 0x2060E0FFu;
}

picture::Decoded decode(const Bytes& file, picture::RgbaImage* image) {
    return picture::decodePicture(file.data(), file.size(), image);
}

TEST(PictureDecode, PngAndBmpGiveTheirPixelsExactly) {
    const picture::RgbaImage image = tests_library_picture::imageOf(3, 2, sixColours);
    for (const char* type : {"png", "bmp"}) {
        SCOPED_TRACE(type);
        picture::RgbaImage decoded;
        ASSERT_EQ(decode(tests_library_picture::encodeAs(type, image), &decoded),
                  picture::Decoded::OK);
        ASSERT_EQ(decoded.widthPx, 3);
        ASSERT_EQ(decoded.heightPx, 2);
        for (size_t i = 0; i < image.rgba.size(); ++i) {
            // The bytes of a pixel run red, green, blue, alpha. Byte 3 belongs to the half
            // transparent first pixel: 0x80 is wanted from the PNG and 0xFF from the BMP.
            const bool alpha = i % 4 == 3;
            // BMP has no alpha: every pixel is opaque.
            const uint8_t want = alpha && std::string(type) == "bmp" ? 0xFF : image.rgba[i];
            EXPECT_EQ(decoded.rgba[i], want) << "byte " << i;
        }
    }
}

TEST(PictureDecode, JpegGivesItsColoursNearly) {
    picture::RgbaImage decoded;
    ASSERT_EQ(decode(tests_library_picture::encodeAs(
                         "jpeg", tests_library_picture::imageOf(16, 16, fourBlocks)),
                     &decoded),
              picture::Decoded::OK);
    ASSERT_EQ(decoded.widthPx, 16);
    const uint8_t* corner = &decoded.rgba[0];
    // Pixel (12, 0), inside the top right block; in row 0 the offset is just 4 bytes a pixel.
    const uint8_t* other = &decoded.rgba[4 * 12];
    // JPEG loses a little, hence the margin of 8. Red and blue lie 160 or more apart in both
    // blocks, so swapped channels would still fail.
    EXPECT_NEAR(corner[0], 0xC0, 8);
    EXPECT_NEAR(corner[2], 0x20, 8);
    EXPECT_NEAR(other[0], 0x20, 8);
    EXPECT_NEAR(other[2], 0xE0, 8);
    EXPECT_EQ(corner[3], 0xFF);
}

TEST(PictureDecode, GifGivesItsFirstFrameWithTransparency) {
    picture::RgbaImage decoded;
    ASSERT_EQ(decode(tests_library_picture::twoFrameGif(), &decoded), picture::Decoded::OK);
    ASSERT_EQ(decoded.widthPx, 4);
    ASSERT_EQ(decoded.heightPx, 2);
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &decoded.rgba[4 * (y * 4 + x)];
        // The first byte is made unsigned before the shift, as 0xFF << 24 does not fit a signed
        // int.
        return uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    EXPECT_EQ(pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(pixel(1, 0), 0x0000FFFFu);
    // Only alpha is compared, since the colour stored under a transparent pixel does not show.
    EXPECT_EQ(pixel(3, 1) & 0xFF, 0u) << "the transparent pixel";
    EXPECT_EQ(pixel(2, 1), 0xFF0000FFu) << "the second frame is green";
}

// The PNG must stay first: other tests take element 0 and rely on its being one.
std::vector<Bytes> oneOfEachFormat() {
    const picture::RgbaImage image = tests_library_picture::imageOf(16, 16, fourBlocks);
    return {tests_library_picture::encodeAs("png", image),
            tests_library_picture::encodeAs("jpeg", image), tests_library_picture::twoFrameGif(),
            tests_library_picture::encodeAs("bmp", image)};
}

TEST(PictureDecode, MoreThanSixteenMegapixelsIsRefusedBeforeDecoding) {
    for (const Bytes& file : oneOfEachFormat()) {
        SCOPED_TRACE(static_cast<int>(picture::formatOf(file.data(), file.size())));
        picture::RgbaImage decoded;
        // 4097 x 4096 is 16781312 pixels, one column of 4096 more than 16 megapixels. Only the
        // size fields are changed and the pixel data stay small, so the refusal must come from the
        // size claimed.
        EXPECT_EQ(decode(tests_library_picture::withSize(file, 4097, 4096), &decoded),
                  picture::Decoded::TOO_LARGE);
        // 900 million pixels need 3.6 billion bytes as RGBA, more than a signed 32-bit int holds,
        // so a limit checked on an overflowed product could let this pass.
        EXPECT_EQ(decode(tests_library_picture::withSize(file, 30000, 30000), &decoded),
                  picture::Decoded::TOO_LARGE);
        EXPECT_TRUE(decoded.rgba.empty());
    }
}

TEST(PictureDecode, AFileBeyondTheLimitIsRefusedUnread) {
    Bytes file = oneOfEachFormat()[0];
    picture::RgbaImage decoded;
    // The length passed is greater than the buffer's own, so the decoder must compare it with the
    // limit before it touches the data; otherwise it would read past the end.
    EXPECT_EQ(picture::decodePicture(file.data(), picture::MAX_FILE_BYTES + 1, &decoded),
              picture::Decoded::TOO_LARGE);
}

TEST(PictureDecode, AFileThatStopsHalfWayIsDamaged) {
    for (const Bytes& file : oneOfEachFormat()) {
        SCOPED_TRACE(static_cast<int>(picture::formatOf(file.data(), file.size())));
        // The first half still holds the signature, so the format is recognised and the answer is
        // DAMAGED, not UNKNOWN_FORMAT.
        const Bytes half(file.begin(), file.begin() + static_cast<ptrdiff_t>(file.size() / 2));
        picture::RgbaImage decoded;
        EXPECT_EQ(decode(half, &decoded), picture::Decoded::DAMAGED);
        EXPECT_TRUE(decoded.rgba.empty());
    }
}

TEST(PictureDecode, WhatIsNoPictureIsUnknown) {
    const std::string text = "Не рисунок, а текст\n";
    const Bytes bytes(text.begin(), text.end());
    picture::RgbaImage decoded;
    EXPECT_EQ(decode(bytes, &decoded), picture::Decoded::UNKNOWN_FORMAT);
    // With no bytes at all there is no signature to go by, so an empty file counts as unknown
    // rather than damaged.
    EXPECT_EQ(decode(Bytes{}, &decoded), picture::Decoded::UNKNOWN_FORMAT);
    // Only the first bytes count, not what follows them.
    Bytes png = oneOfEachFormat()[0];
    // Spoils the P of the PNG signature and leaves the rest of the file whole.
    png[1] = 'Q';
    EXPECT_EQ(decode(png, &decoded), picture::Decoded::UNKNOWN_FORMAT);
}

}  // namespace
