// The picture reader: each format recognised by its content and decoded to its pixels,
// a turned photograph upright; files that claim more than 16 megapixels (by their
// header alone), whose data ends before their last row, or that are no picture refused.
#include "library/picture/decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Grain over smooth fields, so that every part of the file holds rows of the picture.
uint32_t photoLike(int x, int y) {
    const uint32_t grain = (static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u) >> 28;
    return (x * 2 + grain) << 24 | (y * 2 + grain) << 16 | ((x + y) + grain) << 8 | 0xFFu;
}

// The largest difference of a component between two images of one size.
int worstDifference(const picture::RgbaImage& x, const picture::RgbaImage& y) {
    int worst = 0;
    for (size_t i = 0; i < x.rgba.size(); ++i)
        worst = std::max(worst, std::abs(x.rgba[i] - y.rgba[i]));
    return worst;
}

struct Kind {
    const char* what;
    Bytes file;
    int exactness;  // how far a decoded component may be from the source's
};

std::vector<Kind> everyKind(const picture::RgbaImage& image) {
    return {
        {"png", tests_library_picture::encodeAs("png", image), 0},
        {"interlaced png", tests_library_picture::interlacedPng(image), 0},
        {"baseline jpeg", tests_library_picture::encodeAs("jpeg", image), 24},
        {"progressive jpeg",
         tests_library_picture::jpegOf(image, tests_library_picture::JpegKind::PROGRESSIVE), 24},
        {"bmp", tests_library_picture::encodeAs("bmp", image), 0},
        {"24-bit pcx", tests_library_picture::colourPcx(image, 3), 0},
        {"256-colour pcx", tests_library_picture::colourPcx(image, 1), 63}};
}

TEST(PictureDecode, AFileWhoseDataEndsBeforeItsLastRowIsDamaged) {
    const picture::RgbaImage image = tests_library_picture::imageOf(96, 80, photoLike);
    for (const Kind& kind : everyKind(image)) {
        SCOPED_TRACE(kind.what);
        picture::RgbaImage decoded;
        ASSERT_EQ(decode(kind.file, &decoded), picture::Decoded::OK);
        ASSERT_EQ(decoded.rgba.size(), image.rgba.size());
        EXPECT_LE(worstDifference(decoded, image), kind.exactness);
        for (int percent : {10, 30, 50, 70, 90, 99}) {
            const Bytes cut(
                kind.file.begin(),
                kind.file.begin() + static_cast<ptrdiff_t>(kind.file.size() * percent / 100));
            EXPECT_EQ(decode(cut, &decoded), picture::Decoded::DAMAGED) << percent << " %";
            EXPECT_TRUE(decoded.rgba.empty());
        }
    }
    const Bytes half = tests_library_picture::twoFrameGif();
    picture::RgbaImage decoded;
    EXPECT_EQ(decode(Bytes(half.begin(), half.begin() + half.size() / 2), &decoded),
              picture::Decoded::DAMAGED)
        << "gif";
}

// Grain over a smooth grey.
uint32_t greyPhoto(int x, int y) {
    return (photoLike(x, y) >> 24) * 0x01010100u | 0xFFu;
}

TEST(PictureDecode, GreyAndCmykJpegsGiveTheirColours) {
    const struct {
        const char* what;
        tests_library_picture::JpegKind kind;
        uint32_t (*colour)(int x, int y);
    } cases[] = {{"grey", tests_library_picture::JpegKind::GREY, greyPhoto},
                 {"Adobe CMYK", tests_library_picture::JpegKind::ADOBE_CMYK, photoLike}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const picture::RgbaImage image = tests_library_picture::imageOf(64, 48, c.colour);
        picture::RgbaImage decoded;
        ASSERT_EQ(decode(tests_library_picture::jpegOf(image, c.kind), &decoded),
                  picture::Decoded::OK);
        ASSERT_EQ(decoded.rgba.size(), image.rgba.size());
        EXPECT_LE(worstDifference(decoded, image), 24);
    }
}

TEST(PictureDecode, AJpegFarShorterThanItsSizeIsDamaged) {
    // 128 x 128 pixels in a header that claims 4096 x 4096: libjpeg would fill the rest.
    const Bytes small = tests_library_picture::encodeAs(
        "jpeg", tests_library_picture::imageOf(128, 128, photoLike));
    picture::RgbaImage decoded;
    EXPECT_EQ(decode(tests_library_picture::withSize(small, 4096, 4096), &decoded),
              picture::Decoded::DAMAGED);
}

TEST(PictureDecode, AHugeSizeIsRefusedByTheHeaderAlone) {
    // Only the bytes before the image data: a reader that looks at the data first calls
    // such a file damaged, or inflates all of a small file that claims a huge picture.
    const picture::RgbaImage image = tests_library_picture::imageOf(16, 16, fourBlocks);
    std::vector<Kind> kinds = everyKind(image);
    kinds.push_back({"gif", tests_library_picture::twoFrameGif(), 0});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const Bytes header = tests_library_picture::beforeImageData(
            tests_library_picture::withSize(kind.file, 30000, 30000));
        picture::RgbaImage decoded;
        EXPECT_EQ(decode(header, &decoded), picture::Decoded::TOO_LARGE);
    }
}

// A JPEG with an Exif block (APP1) right after its start whose orientation tag is
// `orientation`, in the byte order of a big-endian TIFF header.
Bytes withOrientation(const Bytes& jpeg, int orientation) {
    const Bytes exif = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0,
                        'M',  'M',  0, 42, 0,   0,   0,   8,   0, 1,
                        1,    0x12, 0, 3,  0,   0,   0,   1,   0, static_cast<uint8_t>(orientation),
                        0,    0,    0, 0,  0,   0};
    Bytes file(jpeg.size() + exif.size());
    const auto afterStart = std::copy(jpeg.begin(), jpeg.begin() + 2, file.begin());
    std::copy(jpeg.begin() + 2, jpeg.end(), std::copy(exif.begin(), exif.end(), afterStart));
    return file;
}

// 32 x 16 in quadrants of 16 x 8: red, blue above green, white.
uint32_t quadrants(int x, int y) {
    static constexpr uint32_t COLOURS[] = {0xFF0000FFu, 0x0000FFFFu, 0x00FF00FFu, 0xFFFFFFFFu};
    return COLOURS[(y >= 8) * 2 + (x >= 16)];
}

TEST(PictureDecode, ATurnedPhotographComesOutUpright) {
    const Bytes jpeg =
        tests_library_picture::encodeAs("jpeg", tests_library_picture::imageOf(32, 16, quadrants));
    enum : char { R = 'r', B = 'b', G = 'g', W = 'w' };
    // Per orientation tag: the quadrants top left, top right, bottom left, bottom right.
    const struct {
        int orientation;
        char corners[5];
    } cases[] = {{1, "rbgw"}, {2, "brwg"}, {3, "wgbr"}, {4, "gwrb"},
                 {5, "rgbw"}, {6, "grwb"}, {7, "wbgr"}, {8, "bwrg"}};
    auto nameOf = [](const uint8_t* p) {
        return p[0] > 128 && p[1] > 128 ? W : p[0] > 128 ? R : p[1] > 128 ? G : B;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        picture::RgbaImage decoded;
        ASSERT_EQ(decode(withOrientation(jpeg, c.orientation), &decoded), picture::Decoded::OK);
        const bool across = c.orientation >= 5;
        ASSERT_EQ(decoded.widthPx, across ? 16 : 32);
        ASSERT_EQ(decoded.heightPx, across ? 32 : 16);
        std::string corners;
        for (int y : {2, decoded.heightPx - 3})
            for (int x : {2, decoded.widthPx - 3})
                corners += nameOf(&decoded.rgba[4 * (size_t{1} * y * decoded.widthPx + x)]);
        EXPECT_EQ(corners, c.corners);
    }  // An XMP segment (APP1 as well) after the Exif one leaves the picture turned.
    const std::string xmp = std::string("http://ns.adobe.com/xap/1.0/") + '\0';
    Bytes segment = {0xFF, 0xE1, 0, static_cast<uint8_t>(2 + xmp.size())};
    segment.insert(segment.end(), xmp.begin(), xmp.end());
    Bytes both = withOrientation(jpeg, 6);
    both.insert(both.begin() + 2 + 36, segment.begin(), segment.end());  // after SOI and Exif
    picture::RgbaImage decoded;
    ASSERT_EQ(decode(both, &decoded), picture::Decoded::OK);
    EXPECT_EQ(decoded.widthPx, 16);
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
