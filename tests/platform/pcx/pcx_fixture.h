#pragma once
// What the PCX kit's tests share: a folder of their own as the current folder, a
// cleared display of 640 x 350, PCX files put together byte by byte, and the screen
// read back as a grid of colour digits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tests_platform_pcx {

using Bytes = std::vector<uint8_t>;

// A 128-byte header: manufacturer 10, version 5, RLE, the given sizes, a map that
// gives colour i the triple (16 i, 8 i, 4 i).
Bytes header(int bitsPerPixel, int planes, int bytesPerLine, int xMax, int yMax);
// The first count bytes.
Bytes firstBytes(const Bytes& bytes, size_t count);
// Appends bytes as data with no runs (values from 0xC0 up are written as runs of one).
void literal(Bytes& file, const Bytes& bytes);
// Appends the scan lines of an image given as rows of colour digits, each plane strip
// bytesPerLine long; with one plane a pixel is set when its colour is not 0. Bits past
// the last column are set, as padding a decoder must not draw.
void scanLines(Bytes& file, const std::vector<std::string>& rows, int planes, int bytesPerLine);
// Appends a run of count (1 to 63) copies of value.
void run(Bytes& file, int count, uint8_t value);

// The colours of the rectangle as hex digits, one row a line ("0F3\n...").
std::string grid(int left, int top, int width, int height);
// Paints every pixel of the rows top to top + rows - 1 with colour.
void paintRows(int top, int rows, int colour);

class PcxKit : public ::testing::Test {
   protected:
    void SetUp() override;
    void TearDown() override;
    // Writes bytes as a file of the test's folder and returns its name.
    std::string file(const std::string& name, const Bytes& bytes);

   private:
    std::string previousFolder_;
};

}  // namespace tests_platform_pcx
