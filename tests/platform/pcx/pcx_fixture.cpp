// Helpers of the PCX kit's tests.
#include "tests/platform/pcx/pcx_fixture.h"

#include <unistd.h>

#include <climits>
#include <cstring>

#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"
#include "tests/support/scenario.h"

namespace tests_platform_pcx {

// The sizes are 16-bit, low byte first: an xMax of 699 (0x2BB) is stored as BB 02. xMin and yMin
// stay 0, so an image is xMax + 1 wide and yMax + 1 high. Nothing is checked, which lets tests
// build impossible headers.
Bytes header(int bitsPerPixel, int planes, int bytesPerLine, int xMax, int yMax) {
    Bytes bytes(platform::pcx::HEADER_BYTES, 0);
    bytes[0] = platform::pcx::MANUFACTURER;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[platform::pcx::AT_BITS_PER_PIXEL] = static_cast<uint8_t>(bitsPerPixel);
    bytes[platform::pcx::AT_X_MAX] = static_cast<uint8_t>(xMax);
    bytes[platform::pcx::AT_X_MAX + 1] = static_cast<uint8_t>(xMax >> 8);
    bytes[platform::pcx::AT_Y_MAX] = static_cast<uint8_t>(yMax);
    bytes[platform::pcx::AT_Y_MAX + 1] = static_cast<uint8_t>(yMax >> 8);
    for (int i = 0; i < 16; ++i) {
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i] = static_cast<uint8_t>(16 * i);
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i + 1] = static_cast<uint8_t>(8 * i);
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i + 2] = static_cast<uint8_t>(4 * i);
    }
    bytes[platform::pcx::AT_PLANES] = static_cast<uint8_t>(planes);
    bytes[platform::pcx::AT_BYTES_PER_LINE] = static_cast<uint8_t>(bytesPerLine);
    bytes[platform::pcx::AT_BYTES_PER_LINE + 1] = static_cast<uint8_t>(bytesPerLine >> 8);
    return bytes;
}

// count must not exceed the size of bytes: the range is taken without a check.
Bytes firstBytes(const Bytes& bytes, size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

void literal(Bytes& file, const Bytes& bytes) {
    for (uint8_t byte : bytes) {
        // A byte with both top bits set would be read as a run count, so it is preceded by C1, a
        // run of one.
        if (byte >= 0xC0) file.push_back(0xC1);
        file.push_back(byte);
    }
}

void scanLines(Bytes& file, const std::vector<std::string>& rows, int planes, int bytesPerLine) {
    for (const std::string& row : rows) {
        for (int p = 0; p < planes; ++p) {
            Bytes strip(static_cast<size_t>(bytesPerLine), 0);
            // Walks the whole strip, not just the row's digits, so that padding is written too.
            // Digits beyond bytesPerLine * 8 are left out.
            for (int x = 0; x < bytesPerLine * 8; ++x) {
                // Past the last digit colour 15 is used, which sets the padding bit in any plane.
                int colour = x < static_cast<int>(row.size())
                                 ? std::stoi(row.substr(x, 1), nullptr, 16)
                                 : 15;
                bool set = planes == 1 ? colour != 0 : ((colour >> p) & 1) != 0;
                // The leftmost pixel is the top bit: column 10 sets 0x20 in the second byte.
                if (set) strip[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
            literal(file, strip);
        }
    }
}

void run(Bytes& file, int count, uint8_t value) {
    // A count of 64 would vanish into the marker bits and be written as C0, a run of none, so
    // longer runs must be split.
    file.push_back(static_cast<uint8_t>(0xC0 | count));
    file.push_back(value);
}

// Gathers one bit from each plane, plane p worth 1 << p. For x = 636 that is byte 79 of the row,
// shifted right by 3. Nothing is clipped to the visible screen, so tests can read the plane memory
// below row 350, but the rectangle must stay within the planes.
std::string grid(int left, int top, int width, int height) {
    std::string out;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            int colour = 0;
            for (int p = 0; p < platform::vga::PLANES; ++p) {
                uint8_t byte = platform::vga::plane(p)[y * platform::vga::BYTES_PER_ROW + x / 8];
                colour |= ((byte >> (7 - x % 8)) & 1) << p;
            }
            out += "0123456789ABCDEF"[colour];
        }
        out += '\n';
    }
    return out;
}

void paintRows(int top, int rows, int colour) {
    // Fills whole rows plane by plane: colour 5 writes FF to planes 0 and 2 and 0 to the others.
    for (int p = 0; p < platform::vga::PLANES; ++p)
        memset(platform::vga::plane(p) + top * platform::vga::BYTES_PER_ROW,
               (colour >> p) & 1 ? 0xFF : 0,
               static_cast<size_t>(rows) * platform::vga::BYTES_PER_ROW);
}

// The old folder is noted before the change so that TearDown can go back to it. A failed ASSERT
// here keeps the test body from running in the wrong folder.
void PcxKit::SetUp() {
    char here[PATH_MAX] = {};
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previousFolder_ = here;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_EQ(chdir(tests_support::makeFolder(std::string("pcx_") + info->name()).c_str()), 0);
    // The planes, the palette and the chosen display outlive a single test, and one test switches
    // to 200 rows, so all three are set again each time.
    for (int p = 0; p < platform::vga::PLANES; ++p)
        memset(platform::vga::plane(p), 0, platform::vga::PLANE_SIZE);
    platform::vga::resetPalette();
    ASSERT_EQ(platform::pcx::selectPcxDisplay(platform::pcx::DISPLAY_EGA_350), platform::pcx::OK);
}

void PcxKit::TearDown() {
    ASSERT_EQ(chdir(previousFolder_.c_str()), 0);
}

// The bare name is enough for the decoder because SetUp made the test's folder current. The text
// is built from iterators, so zero bytes do not end it early.
std::string PcxKit::file(const std::string& name, const Bytes& bytes) {
    tests_support::writeFile(name, std::string(bytes.begin(), bytes.end()));
    return name;
}

}  // namespace tests_platform_pcx
