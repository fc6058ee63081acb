// Opening, closing and setting modes: screen sizes, result codes, the text mode that
// comes back, and the defaults every opening puts back.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

// Leaves opening to the tests themselves, unlike GraphicsTest, and starts each from a known text
// mode, so that a return to it can be checked. TearDown also runs after tests that have already
// closed the library or never opened it.
class ModesTest : public testing::Test {
   protected:
    void SetUp() override { platform::bios::setVideoMode(platform::bios::MODE_TEXT); }
    void TearDown() override { platform::gfx::close(); }
};

// driver and mode go into open; biosMode and maxY are what must be in force afterwards.
struct OpenCase {
    int driver;
    int mode;
    uint8_t biosMode;
    int maxY;
};

TEST_F(ModesTest, EachModeOpensAtItsSizeUnderEitherDriver) {
    const OpenCase cases[] = {
        {platform::gfx::EGA, 0, platform::bios::MODE_EGA_200, 199},
        {platform::gfx::EGA, 1, platform::bios::MODE_EGA_350, 349},
        {platform::gfx::EGA, 2, platform::bios::MODE_VGA_480, 479},
        {platform::gfx::VGA, 0, platform::bios::MODE_EGA_200, 199},
        {platform::gfx::VGA, 2, platform::bios::MODE_VGA_480, 479},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        // open takes pointers and can write through them, so it gets copies and the table keeps
        // the values to compare with.
        int driver = c.driver, mode = c.mode;
        // Nothing is closed between rounds, so every case after the first opens on top of another
        // mode.
        platform::gfx::open(&driver, &mode, "");
        EXPECT_EQ(platform::gfx::result(), platform::gfx::OK);
        // A driver named outright is kept, even when EGA is asked for the 480-line mode.
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(platform::bios::videoMode(), c.biosMode);
        EXPECT_EQ(platform::vga::heightPx(), c.maxY + 1);
        EXPECT_EQ(platform::gfx::mode(), c.mode);
        EXPECT_EQ(platform::gfx::maxX(), 639);
        EXPECT_EQ(platform::gfx::maxY(), c.maxY);
        EXPECT_EQ(platform::gfx::maxColor(), 15);
    }
}

TEST_F(ModesTest, DetectChoosesVgaAt640By480) {
    // With DETECT both variables are outputs: the driver becomes VGA, and the mode of 0 is
    // replaced by MODE_VGA_480.
    int driver = platform::gfx::DETECT, mode = 0;
    platform::gfx::open(&driver, &mode, "");
    EXPECT_EQ(platform::gfx::result(), platform::gfx::OK);
    EXPECT_EQ(driver, platform::gfx::VGA);
    EXPECT_EQ(mode, platform::gfx::MODE_VGA_480);
    EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_VGA_480);
}

struct FailureCase {
    int driver;
    int mode;
    int code;
};

// Modes run from 0 to 2, so 3 and -1 fall just outside on either side. The error code comes back
// twice, in the driver variable and through result().
TEST_F(ModesTest, AFailedOpenReportsOnceAndLeavesTheTextMode) {
    const FailureCase cases[] = {
        {platform::gfx::EGA, 3, platform::gfx::INVALID_MODE},
        {platform::gfx::VGA, -1, platform::gfx::INVALID_MODE},
        {1, 0, platform::gfx::NOT_DETECTED},  // a CGA: not this adapter
        {-7, 0, platform::gfx::INVALID_DRIVER},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        int driver = c.driver, mode = c.mode;
        platform::gfx::open(&driver, &mode, "");
        EXPECT_EQ(driver, c.code);
        EXPECT_EQ(platform::gfx::result(), c.code);
        // Reading the result resets it, so the second call gives OK. Code that needs the value
        // more than once must store it.
        EXPECT_EQ(platform::gfx::result(), platform::gfx::OK);
        EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_TEXT);
        EXPECT_STRNE(platform::gfx::errorMessage(c.code),
                     platform::gfx::errorMessage(platform::gfx::OK));
        // 12345 is no known code, so a difference from its message shows that this code has a text
        // of its own and not the fallback.
        EXPECT_STRNE(platform::gfx::errorMessage(c.code), platform::gfx::errorMessage(12345));
    }
}

TEST_F(ModesTest, CloseAndRestoreGoBackToTheTextModeOfBeforeOpening) {
    int driver = platform::gfx::EGA, mode = 1;
    platform::gfx::open(&driver, &mode, "");
    mode = 2;
    platform::gfx::open(&driver, &mode, "");  // opened again: the text mode of before stays
    platform::gfx::restoreTextMode();
    EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_TEXT);
    EXPECT_EQ(platform::vga::display(), platform::vga::Display::TEXT);
    // restoreTextMode leaves the library open, so setMode can go back to graphics without another
    // open. After close the same kind of call gives NO_INIT.
    platform::gfx::setMode(platform::gfx::MODE_EGA_200);
    EXPECT_EQ(platform::gfx::result(), platform::gfx::OK);
    EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_EGA_200);
    platform::gfx::setMode(7);
    EXPECT_EQ(platform::gfx::result(), platform::gfx::INVALID_MODE);
    // A refused mode changes nothing: the 200-line mode set before is still current.
    EXPECT_EQ(platform::gfx::mode(), platform::gfx::MODE_EGA_200);
    platform::gfx::close();
    EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_TEXT);
    platform::gfx::setMode(1);
    EXPECT_EQ(platform::gfx::result(), platform::gfx::NO_INIT);
    EXPECT_EQ(platform::bios::videoMode(), platform::bios::MODE_TEXT);
}

TEST_F(ModesTest, OpeningAndSettingAModePutBackEveryDefault) {
    // The first round opens again and the second only sets the mode; both must reset the same
    // state.
    for (bool reopen : {true, false}) {
        SCOPED_TRACE(reopen ? "open again" : "set the mode again");
        int driver = platform::gfx::EGA, mode = 1;
        platform::gfx::open(&driver, &mode, "");
        // From here on each setting is moved away from its default, so that a default found later
        // must have been put back.
        platform::gfx::setColor(3);
        platform::gfx::setFillStyle(platform::gfx::CLOSE_DOT_FILL, 4);
        platform::gfx::setLineStyle(platform::gfx::USERBIT_LINE, 0x1111,
                                    platform::gfx::THICK_WIDTH);
        platform::gfx::setWriteMode(platform::gfx::XOR_PUT);
        platform::gfx::setTextStyle(platform::gfx::registerSmallFont(), platform::gfx::HORIZ_DIR,
                                    3);
        platform::gfx::setTextJustify(platform::gfx::RIGHT_TEXT, platform::gfx::BOTTOM_TEXT);
        // Changes one entry of the default palette, so that colour 1 shows as 9 until the reset
        // brings register 1 back to 1.
        platform::gfx::Palette changed = platform::gfx::defaultPalette();
        changed.colors[1] = 9;
        platform::gfx::setAllPalette(&changed);
        platform::gfx::putPixel(100, 100, 7);
        platform::gfx::moveTo(50, 60);
        if (reopen) {
            platform::gfx::open(&driver, &mode, "");
        } else {
            // Mode 1 is already in force, so the reset has to happen even when the mode does not
            // change.
            platform::gfx::setMode(1);
        }
        // The pixel drawn before is gone: a mode set also clears the planes.
        EXPECT_EQ(tests_platform_gfx::pixelAt(100, 100), 0);
        EXPECT_EQ(platform::gfx::color(), 15);
        EXPECT_EQ(platform::vga::paletteRegister(1), 1);
        platform::gfx::TextSettings text;
        platform::gfx::getTextSettings(&text);
        EXPECT_EQ(text.font, platform::gfx::DEFAULT_FONT);
        EXPECT_EQ(text.charSize, 1);
        EXPECT_EQ(text.horizontal, platform::gfx::LEFT_TEXT);
        EXPECT_EQ(text.vertical, platform::gfx::TOP_TEXT);
        // Copy mode, solid and thin from the current position (0, 0); the fill is solid 15.
        platform::gfx::lineRel(3, 0);
        // Going back over the same four pixels tests the write mode: in XOR the second pass would
        // erase the first. A thick line would mark row 1, the 0x1111 pattern would leave gaps, and
        // a position still at (50, 60) would leave row 0 empty.
        platform::gfx::lineRel(-3, 0);
        platform::gfx::bar(0, 2, 1, 2);
        EXPECT_EQ(tests_platform_gfx::grid(0, 0, 5, 3), "FFFF.\n.....\nFF...\n");
        platform::gfx::close();
    }
}

// No mode is opened here, so registering and choosing a font have to work before open. The number
// that registerSmallFont returns is the one to pass to setTextStyle and the one the settings
// report.
TEST_F(ModesTest, LinkedDriverAndFontRegisterWithTheirNumbers) {
    EXPECT_GE(platform::gfx::registerDriver(), 0);
    int font = platform::gfx::registerSmallFont();
    EXPECT_GE(font, 1);
    platform::gfx::setTextStyle(font, platform::gfx::HORIZ_DIR, platform::gfx::USER_CHAR_SIZE);
    EXPECT_EQ(platform::gfx::result(), platform::gfx::OK);
    platform::gfx::TextSettings text;
    platform::gfx::getTextSettings(&text);
    EXPECT_EQ(text.font, font);
}

TEST_F(ModesTest, AFontThatIsNotLinkedInKeepsTheFontInForce) {
    for (int font : {1, 4, 11, -1}) {
        platform::gfx::setTextStyle(font, platform::gfx::HORIZ_DIR, 2);
        // Reading the result also clears it, so one font's error cannot be taken for the next
        // one's.
        EXPECT_NE(platform::gfx::result(), platform::gfx::OK) << "font " << font;
        platform::gfx::TextSettings text;
        platform::gfx::getTextSettings(&text);
        // The settings must not report the refused number, which would mean the request was stored
        // in spite of the error.
        EXPECT_NE(text.font, font);
    }
}

}  // namespace
