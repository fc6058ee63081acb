/*
 * Draws text centred on a point, and the verdict on its ellipse. The graphics library's state is
 * shared: the font is left at the default in size 1, and showVerdict leaves the largest colour
 * set.
 */
#include "runner/centred_text.h"

#include "platform/gfx/graphics.h"

namespace runner {

void drawCentredText(int x, int y, int magnification, const char* text) {
    platform::gfx::TextSettings saved{};
    platform::gfx::getTextSettings(&saved);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR,
                                magnification);
    platform::gfx::setTextJustify(platform::gfx::CENTER_TEXT, platform::gfx::CENTER_TEXT);
    platform::gfx::outTextXY(x, y, text);
    platform::gfx::setTextStyle(platform::gfx::DEFAULT_FONT, platform::gfx::HORIZ_DIR, 1);
    platform::gfx::setTextJustify(saved.horizontal, saved.vertical);
}

void showVerdict(const char* text) {
    int cx = platform::gfx::maxX() / 2;
    int cy = platform::gfx::maxY() / 2;
    // The height is taken before the text is enlarged: 8 pixels give a vertical radius of 24, the
    // height of the enlarged letters.
    platform::gfx::fillEllipse(cx, cy, cx, 3 * platform::gfx::textHeight(text));
    platform::gfx::setColor(platform::gfx::maxColor());
    drawCentredText(cx, cy, 3, text);
}

}  // namespace runner
