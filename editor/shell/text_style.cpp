// The style state and the operations that serve both the BIOS font and the
// graphics library's fonts, so menus and tools work with either.
#include "editor/shell/text_style.h"

#include <cstring>

#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {

namespace {

// Keeps the style record and the graphics library's own font state in step, and sends drawing and
// measuring to one of two back ends according to currentFont. setDisplayMetrics fills in the
// values of a mode, but a new vertical scale reaches the library only when selectTextStyle or
// restoreScale runs after it. Library widths and heights follow the font and scale set there last,
// so a style must be selected before it is measured with.
struct DisplayMetrics {
    uint8_t romGlyphHeight;
    int16_t outerMargin;
    int16_t innerMargin;
    int16_t scaleYNum;
};

constexpr DisplayMetrics METRICS[] = {
    {8, 2, 1, 8},    // EGA 640 x 200
    {14, 3, 2, 16},  // EGA 640 x 350
    {16, 3, 2, 23},  // VGA 640 x 480
};

// Latin Y and Cyrillic Н: the height of a line of mixed text.
int16_t sampleHeight() {
    return static_cast<int16_t>(platform::gfx::textHeight("YН"_cp866));
}

}  // namespace

int16_t lineStep(const TextStyle& style) {
    // The product is taken first and the quotient cut off: a height of 10 gives 90 / 8 = 11.
    return static_cast<int16_t>(style.textHeight * 9 / 8);
}

void selectTextStyle(TextStyle& style, int16_t font) {
    style.currentFont = font;
    if (font == BIOS_FONT) {
        style.textHeight = BIOS_TEXT_HEIGHT;
        return;
    }
    if (font == DEFAULT_FONT) {
        platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    } else {
        platform::gfx::setTextStyle(font, platform::gfx::HORIZ_DIR, platform::gfx::USER_CHAR_SIZE);
        // fitTextScale may have left another scale in the library; it must be replaced before the
        // height is sampled below.
        restoreScale(style);
    }
    style.textHeight = sampleHeight();
}

void restoreScale(const TextStyle& style) {
    platform::gfx::setUserCharSize(style.scaleXNum, style.scaleXDen, style.scaleYNum,
                                   style.scaleYDen);
}

int16_t setDisplayMetrics(TextStyle& style, int16_t mode) {
    style.romFont.table = platform::bios::characterTable();
    style.romFont.tableRows = platform::bios::charHeight();
    if (mode < 0 || mode > 2) return mode;
    const DisplayMetrics& metrics = METRICS[mode];
    style.romFont.glyphHeight = metrics.romGlyphHeight;
    style.outerMargin = metrics.outerMargin;
    style.innerMargin = metrics.innerMargin;
    style.scaleYNum = metrics.scaleYNum;
    return mode;
}

void drawText(const TextStyle& style, uint16_t colour, int16_t x, int16_t y, const char* text) {
    if (style.currentFont == BIOS_FONT) {
        platform::text::drawRomText(static_cast<uint16_t>(x), y, colour, text, style.romFont,
                                    style.textLogicOp);
        return;
    }
    // The library's colour is shared by everything that draws with it, so it is put back
    // afterwards.
    const int kept = platform::gfx::color();
    platform::gfx::setColor(colour);
    platform::gfx::outTextXY(x, y, text);
    platform::gfx::setColor(kept);
}

int16_t textWidth(const TextStyle& style, const char* text) {
    // CP866 uses one byte per character, so strlen counts characters.
    if (style.currentFont == BIOS_FONT) return static_cast<int16_t>(8 * std::strlen(text));
    return static_cast<int16_t>(platform::gfx::textWidth(text));
}

}  // namespace editor::shell
