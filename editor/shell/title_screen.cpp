// The start screen.
#include "editor/shell/title_screen.h"

#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {
namespace {

constexpr const char* TITLE = "Quiz-Smith";
// The line height sample: a Latin Y and a Cyrillic Н.
const char* const SAMPLE = "YН"_cp866;

}  // namespace

int16_t fitTextScale(const editor::shell::TextStyle& style, const char* text, int16_t maxWidth) {
    for (int16_t n = 64; n >= 1; --n) {
        platform::gfx::setUserCharSize(n, 4, n, 4);
        if (editor::shell::textWidth(style, text) <= maxWidth) return n;
    }
    return 1;
}

void showTitleScreen(const editor::shell::TextStyle& style) {
    const int width = platform::gfx::maxX();
    fitTextScale(style, TITLE, static_cast<int16_t>(width - 16));
    const int y0 = platform::gfx::maxY() / 2 - platform::gfx::textHeight(SAMPLE);
    // Fourteen copies in colours 1 to 14 step down to the right under the white one.
    for (int i = 1; i <= 15; ++i)
        editor::shell::drawText(style, static_cast<uint16_t>(i), static_cast<int16_t>(i),
                                static_cast<int16_t>(y0 + i / 2), TITLE);
    const char* subtitle = "Редактоp для задач из пакета Квизион"_cp866;
    fitTextScale(style, subtitle, static_cast<int16_t>(width - 40));
    const int y1 = (platform::gfx::maxY() + platform::gfx::textHeight(SAMPLE)) / 2;
    editor::shell::drawText(style, 10, 20, static_cast<int16_t>(y1), subtitle);
}

}  // namespace editor::shell
