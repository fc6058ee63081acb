// The colour map as a palette of each display type, loading it into the display, and
// reading the header.
#include "platform/pcx/pcx.h"
#include "platform/vga/vga.h"
#include "tests/platform/pcx/pcx_fixture.h"

namespace tests_platform_pcx {
namespace {

// One colour of the file's map with the EGA value expected for it. The two-thirds bits of blue,
// green and red count 1, 2 and 4 in that value, their one-third bits 8, 16 and 32. So 170, 85, 0
// gives 4 for red (0xAA has bit 3 but not bit 6) plus 16 for green (0x55 has bit 6 but not bit 3),
// 20 together. 0xB7 has neither bit and becomes 0, bright as it is.
struct MapEntry {
    uint8_t red, green, blue;
    uint8_t ega;  // the EGA palette value it becomes
};

// Bit 6 of a component is its one-third bit, bit 3 its two-thirds bit.
const MapEntry ENTRIES[] = {
    {0, 0, 0, 0},          {0, 0, 170, 1},         {0, 170, 0, 2},      {170, 0, 0, 4},
    {170, 85, 0, 20},      {85, 85, 85, 56},       {255, 255, 255, 63}, {0x48, 0, 0, 36},
    {0xB7, 0xB7, 0xB7, 0}, {0x40, 0x08, 0x40, 42},
};

Bytes mapFile() {
    Bytes bytes = header(1, 4, 1, 7, 0);
    bytes[0] = 0;  // the palette reader does not look at it
    // Colours past those in ENTRIES are black, so a value other than 0 in colour fifteen cannot
    // have come from the map.
    std::fill(bytes.begin() + platform::pcx::AT_COLOUR_MAP,
              bytes.begin() + platform::pcx::AT_COLOUR_MAP + platform::pcx::MAP_BYTES, 0);
    for (size_t i = 0; i < std::size(ENTRIES); ++i) {
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i] = ENTRIES[i].red;
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i + 1] = ENTRIES[i].green;
        bytes[platform::pcx::AT_COLOUR_MAP + 3 * i + 2] = ENTRIES[i].blue;
    }
    return bytes;
}

TEST_F(PcxKit, EgaTypesGetTheNearestPaletteRegisterValues) {
    const std::string name = file("map.pcx", mapFile());
    uint8_t buffer[platform::pcx::PALETTE_BUFFER_BYTES];
    // EGA values end at 63, so a byte the reader leaves unwritten stays 0xEE and cannot pass for
    // an expected one.
    memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_EGA_350, name.c_str(), buffer),
              platform::pcx::OK);
    for (size_t i = 0; i < std::size(ENTRIES); ++i) EXPECT_EQ(buffer[i], ENTRIES[i].ega) << i;
    EXPECT_EQ(buffer[15], 0);
    // One past the sixteen register values: the reader clears this byte too.
    EXPECT_EQ(buffer[16], 0);
    ASSERT_EQ(platform::pcx::applyPcxPalette(buffer), platform::pcx::OK);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(platform::vga::paletteRegister(i), buffer[i]) << i;
}

// For this type the buffer holds three 6-bit components per colour, and colour n goes to the DAC
// entry whose number stands in palette register n. Register 6 points at 20, so colour 6 changes
// entry 20 and leaves entry 6 alone.
TEST_F(PcxKit, VgaTypeSetsTheDacEntriesThePaletteRegistersPointTo) {
    Bytes bytes = mapFile();
    const int at6 = platform::pcx::AT_COLOUR_MAP + 3 * 6,
              at9 = platform::pcx::AT_COLOUR_MAP + 3 * 9;
    // 255 >> 2 is 63, the DAC's full scale, so the RGB values expected below are exact.
    bytes[at6] = 255, bytes[at6 + 1] = 0, bytes[at6 + 2] = 255;
    bytes[at9] = 0, bytes[at9 + 1] = 255, bytes[at9 + 2] = 0;
    const std::string name = file("map.pcx", bytes);
    uint8_t buffer[platform::pcx::PALETTE_BUFFER_BYTES];
    ASSERT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_VGA_480, name.c_str(), buffer),
              platform::pcx::OK);
    for (int i = 0; i < platform::pcx::MAP_BYTES; ++i)
        EXPECT_EQ(buffer[i], bytes[platform::pcx::AT_COLOUR_MAP + i] >> 2) << i;
    // Must be read before the palette is applied, as the last check compares against it.
    const uint32_t dac6 = platform::vga::dacRgb(6);
    // applyPcxPalette is given only the buffer, not its type, so the display has to be selected
    // first.
    ASSERT_EQ(platform::pcx::selectPcxDisplay(platform::pcx::DISPLAY_VGA_480), platform::pcx::OK);
    ASSERT_EQ(platform::pcx::applyPcxPalette(buffer), platform::pcx::OK);
    EXPECT_EQ(platform::vga::dacRgb(platform::vga::paletteRegister(6)), 0xFF00FFu);
    EXPECT_EQ(platform::vga::dacRgb(platform::vga::paletteRegister(9)), 0x00FF00u);
    EXPECT_EQ(platform::vga::dacRgb(6), dac6) << "brown's register points at 20, not 6";
}

// The map leaves colour fifteen black, so the 1 found there can only be a copy of colour 1 made by
// the reader.
TEST_F(PcxKit, AOnePlaneImageShowsItsColourOneAsColourFifteen) {
    Bytes bytes = mapFile();
    bytes[platform::pcx::AT_PLANES] = 1;
    uint8_t buffer[platform::pcx::PALETTE_BUFFER_BYTES];
    ASSERT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_EGA_350,
                                            file("one.pcx", bytes).c_str(), buffer),
              platform::pcx::OK);
    EXPECT_EQ(buffer[1], 1);
    EXPECT_EQ(buffer[15], 1);
    ASSERT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_VGA_480, "one.pcx", buffer),
              platform::pcx::OK);
    // Byte 47 is the blue of colour fifteen: colour 1 has blue 170, and 170 >> 2 is 42.
    EXPECT_EQ(buffer[3 * 15 + 2], 170 >> 2);
}

TEST_F(PcxKit, PaletteReaderFailsOnAMissingOrShortFileOrAnUnknownType) {
    uint8_t buffer[platform::pcx::PALETTE_BUFFER_BYTES];
    EXPECT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_EGA_200, "missing.pcx", buffer),
              platform::pcx::OPEN_FAILED);
    // The map takes bytes 16 to 63 of a PCX header, so 63 bytes lack just its last component.
    const std::string name = file("short.pcx", firstBytes(mapFile(), 63));
    EXPECT_EQ(platform::pcx::readPcxPalette(platform::pcx::DISPLAY_EGA_200, name.c_str(), buffer),
              platform::pcx::READ_FAILED);
    // The file is still the short one, so the unknown type is reported ahead of the failed read.
    EXPECT_EQ(platform::pcx::readPcxPalette(6, name.c_str(), buffer), platform::pcx::NO_DISPLAY);
}

TEST_F(PcxKit, HeaderReaderCopiesTheFirst128Bytes) {
    Bytes bytes = header(1, 4, 2, 9, 2);
    // The file goes on with 0x77 where the buffer holds 0x55, so a copy one byte too long changes
    // the guard.
    bytes.push_back(0x77);
    uint8_t buffer[platform::pcx::HEADER_BYTES + 1];
    buffer[platform::pcx::HEADER_BYTES] = 0x55;
    ASSERT_EQ(platform::pcx::readPcxHeader(file("h.pcx", bytes).c_str(), buffer),
              platform::pcx::OK);
    EXPECT_TRUE(std::equal(buffer, buffer + platform::pcx::HEADER_BYTES, bytes.begin()));
    EXPECT_EQ(buffer[platform::pcx::HEADER_BYTES], 0x55);
    const platform::pcx::Header parsed = platform::pcx::parseHeader(buffer);
    EXPECT_EQ(parsed.xMax, 9);
    EXPECT_EQ(parsed.bytesPerLine, 2);
    EXPECT_EQ(platform::pcx::readPcxHeader(file("s.pcx", firstBytes(bytes, 127)).c_str(), buffer),
              platform::pcx::READ_FAILED);
    // PCX files begin with 10. The file has its full length again, so this byte alone makes the
    // reader refuse it.
    bytes[0] = 11;
    EXPECT_EQ(platform::pcx::readPcxHeader(file("n.pcx", bytes).c_str(), buffer),
              platform::pcx::NOT_PCX);
}

}  // namespace
}  // namespace tests_platform_pcx
