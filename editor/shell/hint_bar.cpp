// The hint bar under a running menu.
#include "editor/shell/hint_bar.h"

#include "editor/shell/ui.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"

namespace menu {

void prepareHintBar(const shell::Ui& ui, const Menu& menu, Menu& bar, MenuItem& barItem) {
    barItem = MenuItem{};
    barItem.title = "YН"_cp866;
    bar = Menu{};
    bar.items = &barItem;
    bar.count = 1;
    bar.vertical = 0;
    layoutMenu(ui, bar);
    const int16_t height = static_cast<int16_t>(bar.y2 - bar.y1);
    bar.y1 = static_cast<int16_t>(gfx::maxY() - height);
    bar.y2 = static_cast<int16_t>(gfx::maxY());
    bar.x1 = 0;
    bar.x2 = static_cast<int16_t>(gfx::maxX());
    bar.bg = menu.bg;
    bar.border = menu.border;
    bar.fg = menu.fg;
    bar.savedImage = memory::NO_BLOCK;
}

void showHint(const shell::Ui& ui, const Menu& menu, Menu& bar, int16_t index) {
    const text::TextStyle& style = ui.style;
    bar.items[0].title = menu.items[index].hint;
    drawMenuFrame(bar);
    // The hint is tried at 16/8 of the font's width and narrower, down to 2/8.
    int16_t numerator = style.scaleXNum;
    while (numerator != 0 && text::textWidth(style, bar.items[0].title) > gfx::maxX() - 10) {
        gfx::setUserCharSize(numerator, style.scaleXDen, style.scaleYNum, style.scaleYDen);
        --numerator;
    }
    if (numerator != 0) drawMenuItem(ui, bar, 0, ItemLook::NORMAL);
    text::restoreScale(style);
}

}  // namespace menu
