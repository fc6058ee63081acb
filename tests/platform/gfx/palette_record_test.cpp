// The palette record: opening loads the default palette, and setting all entries
// honours the record's size, the keep-this-entry value -1 and the six colour bits.
#include <gtest/gtest.h>

#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

// Checks the palette record from both sides: the tests set or read a whole record, then look at
// the palette registers beneath it and, in places, at the colour the DAC gives for a register's
// value. The tests that leave entries alone expect those to hold their default values, so they
// need the default palette loaded before they start.
class PaletteTest : public tests_platform_gfx::GraphicsTest {};

TEST_F(PaletteTest, OpeningLoadsTheDefaultEgaPalette) {
    const int8_t expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    platform::gfx::Palette palette{};
    platform::gfx::getPalette(&palette);
    EXPECT_EQ(palette.size, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(palette.colors[i], expected[i]) << "entry " << i;
        EXPECT_EQ(platform::gfx::defaultPalette().colors[i], expected[i]) << "entry " << i;
        EXPECT_EQ(platform::vga::paletteRegister(i), expected[i]) << "entry " << i;
    }
    // The register's value, not the entry number, picks the DAC colour: entry 6 holds 20, and
    // colour 20 is the brown.
    EXPECT_EQ(platform::vga::dacRgb(platform::vga::paletteRegister(6)),
              0xAA5500u);  // brown through the DAC
}

TEST_F(PaletteTest, SetAllPaletteSetsEveryEntryAndGetPaletteReadsThemBack) {
    // The default values in reverse, so each entry differs from what was loaded before and a
    // skipped one shows: entry 0 goes from 0 to 63.
    platform::gfx::Palette palette{16, {63, 62, 61, 60, 59, 58, 57, 56, 7, 20, 5, 4, 3, 2, 1, 0}};
    platform::gfx::setAllPalette(&palette);
    platform::gfx::Palette read{};
    platform::gfx::getPalette(&read);
    EXPECT_EQ(read.size, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(read.colors[i], palette.colors[i]) << "entry " << i;
    EXPECT_EQ(platform::vga::dacRgb(platform::vga::paletteRegister(0)), 0xFFFFFFu);
}

TEST_F(PaletteTest, MinusOneKeepsAnEntryAndOnlySixBitsAreTaken) {
    platform::gfx::Palette palette = platform::gfx::defaultPalette();
    // Masked to six bits, -1 would become 63, so the 2 expected below proves the entry was
    // skipped.
    palette.colors[2] = -1;
    palette.colors[3] = 0x7F;  // 63 plus a bit past the six colour bits
    platform::gfx::setAllPalette(&palette);
    EXPECT_EQ(platform::vga::paletteRegister(2), 2);
    EXPECT_EQ(platform::vga::paletteRegister(3), 63);
}

TEST_F(PaletteTest, ARecordOfFewerEntriesSetsOnlyThose) {
    // All sixteen colours are 9 but the size is 3: entries 0 to 2 change, and entry 3 must keep
    // its default.
    platform::gfx::Palette palette{3, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}};
    platform::gfx::setAllPalette(&palette);
    EXPECT_EQ(platform::vga::paletteRegister(2), 9);
    EXPECT_EQ(platform::vga::paletteRegister(3), 3);
}

}  // namespace
