// The hint bar under a running menu.
#include "editor/shell/hint_bar.h"

#include "editor/shell/ui.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {

// Shows a running menu's hint in a one-item menu stretched along the bottom edge. The sample title
// only serves the layout, from which the height alone is kept: a height of 20 with maxY() 479
// gives rows 459 to 479. prepareHintBar must come first, since showHint writes its text through
// bar.items, and barItem must live as long as bar.
void prepareHintBar(const editor::shell::Ui& ui, const Menu& menu, Menu& bar, MenuItem& barItem) {
    barItem = MenuItem{};
    barItem.title = "YН"_cp866;
    bar = Menu{};
    bar.items = &barItem;
    bar.count = 1;
    bar.vertical = 0;
    layoutMenu(ui, bar);
    const int16_t height = static_cast<int16_t>(bar.y2 - bar.y1);
    bar.y1 = static_cast<int16_t>(platform::gfx::maxY() - height);
    bar.y2 = static_cast<int16_t>(platform::gfx::maxY());
    bar.x1 = 0;
    bar.x2 = static_cast<int16_t>(platform::gfx::maxX());
    bar.bg = menu.bg;
    bar.border = menu.border;
    bar.fg = menu.fg;
    bar.savedImage = platform::memory::NO_BLOCK;
}

void showHint(const editor::shell::Ui& ui, const Menu& menu, Menu& bar, int16_t index) {
    const editor::shell::TextStyle& style = ui.style;
    bar.items[0].title = menu.items[index].hint;
    // Filling the frame again wipes the previous hint; the background is not saved twice while an
    // image is held.
    drawMenuFrame(bar);
    // The hint is tried at 16/8 of the font's width and narrower, down to 2/8.
    int16_t numerator = style.scaleXNum;
    // The width is tested before each step, so after the first step numerator is one below the
    // scale in use: a hint that fits at 2/8 leaves 1. It reaches 0 only when 2/8 was too wide, and
    // the box then stays empty.
    while (numerator != 0 &&
           editor::shell::textWidth(style, bar.items[0].title) > platform::gfx::maxX() - 10) {
        platform::gfx::setUserCharSize(numerator, style.scaleXDen, style.scaleYNum,
                                       style.scaleYDen);
        --numerator;
    }
    if (numerator != 0) drawMenuItem(ui, bar, 0, ItemLook::NORMAL);
    editor::shell::restoreScale(style);
}

}  // namespace editor::shell
