// Colour PCX files: 256-colour and 24-bit files decoded into their pixels' colours, runs
// cut at the end of their line; files that stop short, lack their 256-colour map or
// claim more than 16 megapixels refused without pixels; 16-colour files are not theirs.
#include <gtest/gtest.h>

#include "library/picture/decode.h"
#include "tests/library/picture/picture_files.h"

namespace {

namespace picture = library::picture;
using tests_library_picture::Bytes;

// A 128-byte header of the given kind, corners from (0, 0) to the maxima.
Bytes header(int bitsPerPixel, int planes, int bytesPerLine, int xMax, int yMax) {
    Bytes bytes(128, 0);
    bytes[0] = 10;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = static_cast<uint8_t>(bitsPerPixel);
    bytes[8] = static_cast<uint8_t>(xMax);
    bytes[9] = static_cast<uint8_t>(xMax >> 8);
    bytes[10] = static_cast<uint8_t>(yMax);
    bytes[11] = static_cast<uint8_t>(yMax >> 8);
    bytes[65] = static_cast<uint8_t>(planes);
    bytes[66] = static_cast<uint8_t>(bytesPerLine);
    bytes[67] = static_cast<uint8_t>(bytesPerLine >> 8);
    return bytes;
}

// Appends bytes as data with no runs (values from 0xC0 up are written as runs of one).
void literal(Bytes& file, const Bytes& bytes) {
    for (uint8_t byte : bytes) {
        if (byte >= 0xC0) file.push_back(0xC1);
        file.push_back(byte);
    }
}

// A 3 x 2 256-colour file: colour numbers 0, 200, 255 / a run of 7 cut after the line's
// four bytes (three pixels and a pad), and its map giving colour c the triple (c, 255 - c, 7).
Bytes twoFiftySixColours() {
    Bytes file = header(8, 1, 4, 2, 1);
    literal(file, {0, 200, 255, 0});
    file.push_back(0xC0 | 7);
    file.push_back(9);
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

std::vector<uint32_t> pixelsOf(const picture::RgbaImage& image) {
    std::vector<uint32_t> pixels;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        pixels.push_back(uint32_t{image.rgba[i]} << 16 | image.rgba[i + 1] << 8 |
                         image.rgba[i + 2]);
    return pixels;
}

TEST(ColourPcx, TwoFiftySixColourAndTrueColourFilesGiveTheirPixels) {
    picture::RgbaImage image;
    const Bytes mapped = twoFiftySixColours();
    ASSERT_EQ(picture::formatOf(mapped.data(), mapped.size()), picture::Format::PCX);
    ASSERT_EQ(picture::decodePicture(mapped.data(), mapped.size(), &image), picture::Decoded::OK);
    ASSERT_EQ(image.widthPx, 3);
    ASSERT_EQ(image.heightPx, 2);
    EXPECT_EQ(pixelsOf(image),
              (std::vector<uint32_t>{0x00FF07, 0xC83707, 0xFF0007, 0x09F607, 0x09F607, 0x09F607}));
    EXPECT_EQ(image.rgba[3], 0xFF);
    const Bytes rgb = trueColour();
    ASSERT_EQ(picture::decodePicture(rgb.data(), rgb.size(), &image), picture::Decoded::OK);
    EXPECT_EQ(pixelsOf(image), (std::vector<uint32_t>{0x0A1E32, 0x14283C}));
}

TEST(ColourPcx, BrokenFilesAreRefusedWithoutPixels) {
    const Bytes mapped = twoFiftySixColours();
    Bytes noMark = mapped;
    noMark[noMark.size() - 769] = 0;
    Bytes shortLines = trueColour();
    shortLines.pop_back();
    const struct {
        const char* what;
        Bytes file;
        picture::Decoded result;
    } cases[] = {
        {"no map mark", noMark, picture::Decoded::DAMAGED},
        {"lines stop short", shortLines, picture::Decoded::DAMAGED},
        {"more than 16 megapixels", header(8, 3, 5000, 4999, 4000), picture::Decoded::TOO_LARGE},
        {"bytes per line below the width", header(8, 1, 2, 2, 1), picture::Decoded::DAMAGED},
        {"a 16-colour file", header(1, 4, 2, 9, 9), picture::Decoded::UNKNOWN_FORMAT},
        {"shorter than the header", Bytes(mapped.begin(), mapped.begin() + 100),
         picture::Decoded::UNKNOWN_FORMAT},
    };
    for (const auto& c : cases) {
        picture::RgbaImage image;
        EXPECT_EQ(picture::decodePicture(c.file.data(), c.file.size(), &image), c.result) << c.what;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
    }
}

}  // namespace
