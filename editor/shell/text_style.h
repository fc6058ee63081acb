#pragma once
// The editor's text style: which font draws text (the video BIOS font or a
// graphics-library font), the line height, the stroked-font scale and the menu margins
// of the display mode, and the BIOS font of the mode. Leaves out menus themselves.
#include <cstdint>

#include "platform/text/rom_text.h"

namespace editor::shell {

constexpr int16_t BIOS_FONT = -1;    // currentFont value of the video BIOS font
constexpr int16_t DEFAULT_FONT = 0;  // the graphics library's 8 x 8 bitmap font
constexpr int16_t BIOS_TEXT_HEIGHT = 16;

struct TextStyle {
    int16_t currentFont = BIOS_FONT;
    int16_t smallFontId = 0;  // set by start-up when it registers the small font
    int16_t textHeight = BIOS_TEXT_HEIGHT;
    // Stroked-font scale handed to setUserCharSize.
    int16_t scaleXNum = 16;
    int16_t scaleXDen = 8;
    int16_t scaleYNum = 16;
    int16_t scaleYDen = 8;
    int16_t outerMargin = 3;
    int16_t innerMargin = 2;
    // The BIOS graphics character table (interrupt vector 0x43) and the rows of a
    // glyph the display mode draws.
    platform::text::RomFont romFont{nullptr, 0, 14};
    uint8_t textLogicOp = platform::text::LOGIC_REPLACE;  // LOGIC_XOR while a line is moved
};

// textHeight * 9 / 8: the step between menu rows (18 for the BIOS font).
int16_t lineStep(const TextStyle& style);

// Sets currentFont and textHeight; for a stroked font also the standard scale.
void selectTextStyle(TextStyle& style, int16_t font);
// Hands the style's own stroked-font scale to the graphics library again.
void restoreScale(const TextStyle& style);
// Modes 0-2: glyph height, margins and vertical scale of the mode (call after the
// graphics system is in that mode); every mode value reads the BIOS font table again.
// Returns mode.
int16_t setDisplayMetrics(TextStyle& style, int16_t mode);
// Text at (x, y) in the style: the top-left corner for the graphics fonts, rows y + 1
// to y + romFont.glyphHeight for the BIOS font (x may carry SLANT_FLAG there).
void drawText(const TextStyle& style, uint16_t colour, int16_t x, int16_t y, const char* text);
// Width in pixels in the style (8 per character for the BIOS font).
int16_t textWidth(const TextStyle& style, const char* text);

}  // namespace editor::shell
