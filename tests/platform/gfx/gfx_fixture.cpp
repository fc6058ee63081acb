/*
 * Reads and writes the display planes pixel by pixel and converts between them and text grids, so
 * that an expected picture does not rest on the drawing code under test. pixelAt gathers one bit
 * from each plane, grid strings those colours into rows, and paint goes the other way. None of
 * them clips, so coordinates must lie on the screen.
 */
#include "tests/platform/gfx/gfx_fixture.h"

#include "platform/vga/vga.h"

namespace tests_platform_gfx {

namespace {

char digit(int colour) {
    return colour == 0 ? '.' : "0123456789ABCDEF"[colour];
}

// Inverse of digit. Letters must be upper case: 'A' gives 10, but 'a' would give 42.
int colourOf(char c) {
    if (c == '.') return 0;
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

}  // namespace

void GraphicsTest::openMode(int mode) {
    int driver = mode == platform::gfx::MODE_VGA_480 ? platform::gfx::VGA : platform::gfx::EGA;
    platform::gfx::registerDriver();
    platform::gfx::open(&driver, &mode, "");
    // A failure here is fatal to SetUp, so googletest skips the test body.
    ASSERT_EQ(platform::gfx::result(), platform::gfx::OK);
}

int pixelAt(int x, int y) {
    uint32_t offset = static_cast<uint32_t>(y * platform::vga::BYTES_PER_ROW + x / 8);
    int colour = 0;
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        // Bit 7 is the leftmost pixel: x = 10 is in byte 1 of its row and is shifted right by 5.
        if ((platform::vga::plane(p)[offset] >> (7 - x % 8)) & 1) colour |= 1 << p;
    }
    return colour;
}

std::string grid(int left, int top, int width, int height) {
    std::string rows;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) rows += digit(pixelAt(x, y));
        rows += '\n';
    }
    return rows;
}

void paint(int left, int top, const std::string& rows) {
    int x = left, y = top;
    for (char c : rows) {
        if (c == '\n') {
            x = left;
            ++y;
            continue;
        }
        uint32_t offset = static_cast<uint32_t>(y * platform::vga::BYTES_PER_ROW + x / 8);
        auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
        for (int p = 0; p < platform::vga::PLANES; ++p) {
            uint8_t& byte = platform::vga::plane(p)[offset];
            // Each plane's bit is set or cleared, so the old colour is replaced: '5' sets planes 0
            // and 2 and clears 1 and 3.
            byte = static_cast<uint8_t>((colourOf(c) >> p) & 1 ? byte | bit : byte & ~bit);
        }
        ++x;
    }
}

std::vector<uint8_t> planesCopy() {
    std::vector<uint8_t> bytes;
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        bytes.insert(bytes.end(), platform::vga::plane(p),
                     platform::vga::plane(p) + platform::vga::PLANE_SIZE);
    }
    return bytes;
}

bool zeroFrom(uint32_t offset) {
    for (int p = 0; p < platform::vga::PLANES; ++p) {
        // The scan runs to the end of each plane, beyond the visible rows.
        for (uint32_t i = offset; i < platform::vga::PLANE_SIZE; ++i) {
            if (platform::vga::plane(p)[i] != 0) return false;
        }
    }
    return true;
}

}  // namespace tests_platform_gfx
