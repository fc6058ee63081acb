/*
 * Looks for a line of text on a snapshot by drawing it with the menus' own text code in EGA mode,
 * cutting the drawn pixels out as a mask and trying that mask at each position of the image. Each
 * search resets the emulated memory and opens and closes graphics, so it must not run amid other
 * work on them.
 */
#include "tests/editor/shell/screen_text.h"

#include <algorithm>
#include <vector>

#include "editor/shell/text_style.h"
#include "platform/dos/arena.h"
#include "platform/gfx/graphics.h"

namespace tests_editor_shell {
namespace {

constexpr int INK = 15;

// The pixels a line inks, in the rectangle that holds them.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> on;  // row by row, 1 where inked
};

Ink inkOf(const std::string& line) {
    platform::dos::resetMemory(0xFFFF0);
    int driver = platform::gfx::EGA;
    int mode = platform::gfx::MODE_EGA_350;
    platform::gfx::open(&driver, &mode, "");
    editor::shell::TextStyle style;
    editor::shell::setDisplayMetrics(style, mode);
    style.smallFontId = static_cast<int16_t>(platform::gfx::registerSmallFont());
    editor::shell::selectTextStyle(style, style.smallFontId);
    editor::shell::drawText(style, INK, 0, 0, line.c_str());
    // The box starts inside out, so a line that inks nothing leaves right and bottom at -1: the
    // copy loops then run zero times and both sizes clamp to 0.
    int left = platform::gfx::maxX(), top = platform::gfx::maxY(), right = -1, bottom = -1;
    for (int y = 0; y <= platform::gfx::maxY(); ++y)
        for (int x = 0; x <= platform::gfx::maxX(); ++x)
            if (platform::gfx::getPixel(x, y) == INK) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    Ink ink;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink.on.push_back(platform::gfx::getPixel(x, y) == INK ? 1 : 0);
    ink.width = std::max(0, right - left + 1);
    ink.height = std::max(0, bottom - top + 1);
    platform::gfx::close();
    return ink;
}

// Compares both ways, so a solid area of the colour is no match: pixels between the strokes must
// differ from it. The caller keeps the mask inside the image.
bool inkAt(const tests_support::Image& image, const Ink& ink, uint32_t colour, int left, int top) {
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if ((image.at(left + x, top + y) == colour) != (ink.on[size_t(y * ink.width + x)] != 0))
                return false;
    return true;
}

}  // namespace

bool showsText(const tests_support::Image& image, const std::string& line, uint32_t colour) {
    const Ink ink = inkOf(line);
    // An empty mask would match at the first position tried.
    if (ink.on.empty()) return false;
    for (int top = 0; top + ink.height <= image.height; ++top)
        for (int left = 0; left + ink.width <= image.width; ++left)
            if (inkAt(image, ink, colour, left, top)) return true;
    return false;
}

}  // namespace tests_editor_shell
