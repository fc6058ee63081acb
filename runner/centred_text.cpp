#include "runner/centred_text.h"

#include "platform/gfx/graphics.h"

namespace runner {

void drawCentredText(int x, int y, int magnification, const char* text) {
    gfx::TextSettings saved{};
    gfx::getTextSettings(&saved);
    gfx::setTextStyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, magnification);
    gfx::setTextJustify(gfx::CENTER_TEXT, gfx::CENTER_TEXT);
    gfx::outTextXY(x, y, text);
    gfx::setTextStyle(gfx::DEFAULT_FONT, gfx::HORIZ_DIR, 1);
    gfx::setTextJustify(saved.horizontal, saved.vertical);
}

void showVerdict(const char* text) {
    int cx = gfx::maxX() / 2;
    int cy = gfx::maxY() / 2;
    gfx::fillEllipse(cx, cy, cx, 3 * gfx::textHeight(text));
    gfx::setColor(gfx::maxColor());
    drawCentredText(cx, cy, 3, text);
}

}  // namespace runner
