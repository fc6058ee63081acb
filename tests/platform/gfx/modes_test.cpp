// Opening, closing and setting modes: screen sizes, result codes, the text mode that
// comes back, and the defaults every opening puts back.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"
#include "platform/vga/vga.h"
#include "tests/platform/gfx/gfx_fixture.h"

namespace {

class ModesTest : public testing::Test {
   protected:
    void SetUp() override { bios::setVideoMode(bios::MODE_TEXT); }
    void TearDown() override { gfx::close(); }
};

struct OpenCase {
    int driver;
    int mode;
    uint8_t biosMode;
    int maxY;
};

TEST_F(ModesTest, EachModeOpensAtItsSizeUnderEitherDriver) {
    const OpenCase cases[] = {
        {gfx::EGA, 0, bios::MODE_EGA_200, 199}, {gfx::EGA, 1, bios::MODE_EGA_350, 349},
        {gfx::EGA, 2, bios::MODE_VGA_480, 479}, {gfx::VGA, 0, bios::MODE_EGA_200, 199},
        {gfx::VGA, 2, bios::MODE_VGA_480, 479},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        int driver = c.driver, mode = c.mode;
        gfx::open(&driver, &mode, "");
        EXPECT_EQ(gfx::result(), gfx::OK);
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(bios::videoMode(), c.biosMode);
        EXPECT_EQ(vga::heightPx(), c.maxY + 1);
        EXPECT_EQ(gfx::mode(), c.mode);
        EXPECT_EQ(gfx::maxX(), 639);
        EXPECT_EQ(gfx::maxY(), c.maxY);
        EXPECT_EQ(gfx::maxColor(), 15);
    }
}

TEST_F(ModesTest, DetectChoosesVgaAt640By480) {
    int driver = gfx::DETECT, mode = 0;
    gfx::open(&driver, &mode, "");
    EXPECT_EQ(gfx::result(), gfx::OK);
    EXPECT_EQ(driver, gfx::VGA);
    EXPECT_EQ(mode, gfx::MODE_VGA_480);
    EXPECT_EQ(bios::videoMode(), bios::MODE_VGA_480);
}

struct FailureCase {
    int driver;
    int mode;
    int code;
};

TEST_F(ModesTest, AFailedOpenReportsOnceAndLeavesTheTextMode) {
    const FailureCase cases[] = {
        {gfx::EGA, 3, gfx::INVALID_MODE},
        {gfx::VGA, -1, gfx::INVALID_MODE},
        {1, 0, gfx::NOT_DETECTED},  // a CGA: not this adapter
        {-7, 0, gfx::INVALID_DRIVER},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        int driver = c.driver, mode = c.mode;
        gfx::open(&driver, &mode, "");
        EXPECT_EQ(driver, c.code);
        EXPECT_EQ(gfx::result(), c.code);
        EXPECT_EQ(gfx::result(), gfx::OK);
        EXPECT_EQ(bios::videoMode(), bios::MODE_TEXT);
        EXPECT_STRNE(gfx::errorMessage(c.code), gfx::errorMessage(gfx::OK));
        EXPECT_STRNE(gfx::errorMessage(c.code), gfx::errorMessage(12345));
    }
}

TEST_F(ModesTest, CloseAndRestoreGoBackToTheTextModeOfBeforeOpening) {
    int driver = gfx::EGA, mode = 1;
    gfx::open(&driver, &mode, "");
    mode = 2;
    gfx::open(&driver, &mode, "");  // opened again: the text mode of before stays
    gfx::restoreTextMode();
    EXPECT_EQ(bios::videoMode(), bios::MODE_TEXT);
    EXPECT_EQ(vga::display(), vga::Display::TEXT);
    gfx::setMode(gfx::MODE_EGA_200);
    EXPECT_EQ(gfx::result(), gfx::OK);
    EXPECT_EQ(bios::videoMode(), bios::MODE_EGA_200);
    gfx::setMode(7);
    EXPECT_EQ(gfx::result(), gfx::INVALID_MODE);
    EXPECT_EQ(gfx::mode(), gfx::MODE_EGA_200);
    gfx::close();
    EXPECT_EQ(bios::videoMode(), bios::MODE_TEXT);
    gfx::setMode(1);
    EXPECT_EQ(gfx::result(), gfx::NO_INIT);
    EXPECT_EQ(bios::videoMode(), bios::MODE_TEXT);
}

TEST_F(ModesTest, OpeningAndSettingAModePutBackEveryDefault) {
    for (bool reopen : {true, false}) {
        SCOPED_TRACE(reopen ? "open again" : "set the mode again");
        int driver = gfx::EGA, mode = 1;
        gfx::open(&driver, &mode, "");
        gfx::setColor(3);
        gfx::setFillStyle(gfx::CLOSE_DOT_FILL, 4);
        gfx::setLineStyle(gfx::USERBIT_LINE, 0x1111, gfx::THICK_WIDTH);
        gfx::setWriteMode(gfx::XOR_PUT);
        gfx::setTextStyle(gfx::registerSmallFont(), gfx::HORIZ_DIR, 3);
        gfx::setTextJustify(gfx::RIGHT_TEXT, gfx::BOTTOM_TEXT);
        gfx::Palette changed = gfx::defaultPalette();
        changed.colors[1] = 9;
        gfx::setAllPalette(&changed);
        gfx::putPixel(100, 100, 7);
        gfx::moveTo(50, 60);
        if (reopen) {
            gfx::open(&driver, &mode, "");
        } else {
            gfx::setMode(1);
        }
        EXPECT_EQ(gfxtest::pixelAt(100, 100), 0);
        EXPECT_EQ(gfx::color(), 15);
        EXPECT_EQ(vga::paletteRegister(1), 1);
        gfx::TextSettings text;
        gfx::getTextSettings(&text);
        EXPECT_EQ(text.font, gfx::DEFAULT_FONT);
        EXPECT_EQ(text.charSize, 1);
        EXPECT_EQ(text.horizontal, gfx::LEFT_TEXT);
        EXPECT_EQ(text.vertical, gfx::TOP_TEXT);
        // Copy mode, solid and thin from the current position (0, 0); the fill is solid 15.
        gfx::lineRel(3, 0);
        gfx::lineRel(-3, 0);
        gfx::bar(0, 2, 1, 2);
        EXPECT_EQ(gfxtest::grid(0, 0, 5, 3), "FFFF.\n.....\nFF...\n");
        gfx::close();
    }
}

TEST_F(ModesTest, LinkedDriverAndFontRegisterWithTheirNumbers) {
    EXPECT_GE(gfx::registerDriver(), 0);
    int font = gfx::registerSmallFont();
    EXPECT_GE(font, 1);
    gfx::setTextStyle(font, gfx::HORIZ_DIR, gfx::USER_CHAR_SIZE);
    EXPECT_EQ(gfx::result(), gfx::OK);
    gfx::TextSettings text;
    gfx::getTextSettings(&text);
    EXPECT_EQ(text.font, font);
}

TEST_F(ModesTest, AFontThatIsNotLinkedInKeepsTheFontInForce) {
    for (int font : {1, 4, 11, -1}) {
        gfx::setTextStyle(font, gfx::HORIZ_DIR, 2);
        EXPECT_NE(gfx::result(), gfx::OK) << "font " << font;
        gfx::TextSettings text;
        gfx::getTextSettings(&text);
        EXPECT_NE(text.font, font);
    }
}

}  // namespace
