#pragma once
// Graphics tests open the library in a mode and read the display planes back straight,
// not through the library, as grids of one character per pixel: '.' for colour 0, else
// the colour's hex digit, rows ended by '\n'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/graphics.h"

namespace tests_platform_gfx {

// Opens the library in a mode; closes it again after the test.
class GraphicsTest : public testing::Test {
   protected:
    void SetUp() override { openMode(platform::gfx::MODE_EGA_350); }
    void TearDown() override { platform::gfx::close(); }
    static void openMode(int mode);
};

int pixelAt(int x, int y);
std::string grid(int left, int top, int width, int height);
// Sets every pixel of a rectangle from a grid of the same form.
void paint(int left, int top, const std::string& rows);
// All four planes, whole.
std::vector<uint8_t> planesCopy();
// Whether every plane byte at or past offset is 0.
bool zeroFrom(uint32_t offset);

}  // namespace tests_platform_gfx
