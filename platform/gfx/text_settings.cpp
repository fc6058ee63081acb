// The text settings (font, size, user scale, justification) and text measured and
// drawn in them, justified about the given point.
#include <cassert>

#include "platform/gfx/library_state.h"
#include "platform/gfx/text_fonts.h"

namespace platform::gfx {

namespace {

constexpr int LAST_FONT_NUMBER = 10;  // numbers past this are no font at all

bool strokedFont() {
    return library.settings.text.font == SMALL_FONT;
}

// The bitmap font takes whole magnifications only; the user size draws it at 1.
int magnification() {
    return library.settings.text.charSize > 0 ? library.settings.text.charSize : 1;
}

platform::gfx::Scale strokeScale() {
    const Settings& s = library.settings;
    if (s.text.charSize != USER_CHAR_SIZE) {
        return {s.text.charSize, 1, s.text.charSize, 1};
    }
    return {s.multX, s.divX, s.multY, s.divY};
}

int offsetFor(int justify, int size, int centre, int far) {
    if (justify == centre) return size / 2;
    if (justify == far) return size > 0 ? size - 1 : 0;
    return 0;
}

}  // namespace

void setTextStyle(int font, int direction, int charSize) {
    assert(direction == HORIZ_DIR && "gfx::setTextStyle: text runs horizontally only");
    assert(charSize >= USER_CHAR_SIZE && "gfx::setTextStyle: sizes are 0 (user) and up");
    if (font < DEFAULT_FONT || font > LAST_FONT_NUMBER) {
        library.result = INVALID_FONT_NUMBER;
        return;
    }
    if (font != DEFAULT_FONT && font != SMALL_FONT) {
        library.result = FONT_NOT_FOUND;  // only the small font is linked in
        return;
    }
    TextSettings& text = library.settings.text;
    text.font = font;
    text.direction = direction;
    text.charSize = charSize;
}

void setUserCharSize(int multX, int divX, int multY, int divY) {
    assert(multX > 0 && divX > 0 && multY > 0 && divY > 0 &&
           "gfx::setUserCharSize: the scale's terms are positive");
    Settings& s = library.settings;
    s.multX = multX;
    s.divX = divX;
    s.multY = multY;
    s.divY = divY;
}

int textHeight(const char* text) {
    (void)text;  // every text of a font is as high as the font
    return strokedFont() ? platform::gfx::strokeHeight(strokeScale())
                         : platform::gfx::bitmapHeight(magnification());
}

int textWidth(const char* text) {
    return strokedFont() ? platform::gfx::strokeWidth(text, strokeScale())
                         : platform::gfx::bitmapWidth(text, magnification());
}

// Horizontally the text's left edge, middle or right edge lies at x; vertically its
// top row, middle row or bottom row at y.
void outTextXY(int x, int y, const char* text) {
    const TextSettings& settings = library.settings.text;
    int left = x - offsetFor(settings.horizontal, textWidth(text), CENTER_TEXT, RIGHT_TEXT);
    int top = y - offsetFor(settings.vertical, textHeight(text), CENTER_TEXT, BOTTOM_TEXT);
    int colour = library.settings.colour;
    if (strokedFont()) {
        platform::gfx::drawStroke(left, top, text, strokeScale(), colour);
    } else {
        platform::gfx::drawBitmap(left, top, text, magnification(), colour);
    }
}

void setTextJustify(int horizontal, int vertical) {
    assert(horizontal >= LEFT_TEXT && horizontal <= RIGHT_TEXT &&
           "gfx::setTextJustify: horizontal");
    assert(vertical >= BOTTOM_TEXT && vertical <= TOP_TEXT && "gfx::setTextJustify: vertical");
    library.settings.text.horizontal = horizontal;
    library.settings.text.vertical = vertical;
}

void getTextSettings(TextSettings* settings) {
    *settings = library.settings.text;
}

}  // namespace platform::gfx
