// Layout, drawing and closing of menus.
#include "editor/shell/menu.h"

#include <cstring>

#include "editor/shell/ui.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {

namespace {

// Turns tables of items into framed boxes on the screen. Layout must come first, because drawing
// and closing rely on the corners and item places it sets. Opening a frame keeps the screen under
// it in savedImage, and closing puts that back and frees the block, so a menu holds at most one. A
// count of 0 asks layoutMenu to count titles up to the null one, and tells drawMenu to draw
// nothing.
int8_t countTitles(const Menu& menu) {
    int8_t count = 0;
    while (menu.items[count].title != nullptr) ++count;
    return count;
}

void fillBar(int colour, int left, int top, int right, int bottom) {
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, colour);
    platform::gfx::bar(left, top, right, bottom);
}

}  // namespace

int16_t layoutMenu(const editor::shell::Ui& ui, Menu& menu) {
    const editor::shell::TextStyle& style = ui.style;
    if (menu.count == 0) menu.count = countTitles(menu);
    const int16_t outer = style.outerMargin;
    const int16_t inner = style.innerMargin;
    // In a column x is the widest title so far; in a row it is where the next item goes.
    int x = 5;
    int y = outer;
    for (int i = 0; i < menu.count; ++i) {
        MenuItem& item = menu.items[i];
        const int w = editor::shell::textWidth(style, item.title);
        if (menu.vertical) {
            item.x = 5;
            item.y = static_cast<int16_t>(y);
            if (w > x) x = w;
            y += editor::shell::lineStep(style) + 2 * inner;
        } else {
            item.x = static_cast<int16_t>(x);
            item.y = outer;
            // Titles 40 and 30 wide put the row's items at 5 and 51 and leave x at 87, which makes
            // the frame 97 wide. In a column the same titles give 40 and a width of 50.
            x += w + 6;
            y = editor::shell::lineStep(style);
        }
    }
    const int width = x + 10;
    const int height = y + 2 * outer + 1;
    menu.x2 = static_cast<int16_t>(menu.x1 + width);
    // Keeps the width and slides the frame left: with maxX() 639, a corner at 600 and a width of
    // 97, the frame runs from 542 to 639.
    if (menu.x2 > platform::gfx::maxX()) {
        menu.x2 = static_cast<int16_t>(platform::gfx::maxX());
        menu.x1 = static_cast<int16_t>(platform::gfx::maxX() - width);
    }
    menu.y2 = static_cast<int16_t>(menu.y1 + height);
    if (menu.y2 > platform::gfx::maxY()) {
        menu.y2 = static_cast<int16_t>(platform::gfx::maxY());
        menu.y1 = static_cast<int16_t>(platform::gfx::maxY() - height);
    }
    // A box larger than the screen is pushed past its top or left edge, so a negative corner shows
    // that it does not fit. The height is tested first, so a box too large both ways is reported
    // as too tall.
    if (menu.y1 < 0) {
        menu.count = 0;
        return LAYOUT_TOO_TALL;
    }
    if (menu.x1 < 0) {
        menu.count = 0;
        return LAYOUT_TOO_WIDE;
    }
    return LAYOUT_FITS;
}

void layoutAllMenus(editor::shell::Ui& ui) {
    // The font comes first, since line steps and title widths are measured with it.
    editor::shell::selectTextStyle(ui.style, ui.style.smallFontId);
    const int16_t d =
        static_cast<int16_t>(editor::shell::lineStep(ui.style) + ui.style.outerMargin);
    // A parent must stand before its submenus in this list: their corners are computed from item
    // places that the parent's own layoutMenu call has set.
    for (Menu* menu : ui.menus.all) {
        if (menu->parent != nullptr) {
            const MenuItem& under = menu->parent->items[menu->parentItem];
            menu->x1 = static_cast<int16_t>(under.x + d);
            menu->y1 = static_cast<int16_t>(under.y + d);
        }
        layoutMenu(ui, *menu);
    }
}

void drawMenuFrame(Menu& menu) {
    // A frame may be drawn again while open, as the hint bar's is. Saving then would copy the menu
    // itself and lose the block already held.
    if (menu.keepsBackground && menu.savedImage == platform::memory::NO_BLOCK) {
        const uint16_t size = platform::gfx::imageSize(menu.x1, menu.y1, menu.x2, menu.y2);
        // Without an image, because it is too large or no block is to be had, the menu is drawn
        // all the same and closeMenu blanks its area instead.
        if (size != platform::gfx::IMAGE_TOO_LARGE) {
            menu.savedImage = platform::memory::allocBlock(size);
            if (menu.savedImage != platform::memory::NO_BLOCK)
                platform::gfx::getImage(menu.x1, menu.y1, menu.x2, menu.y2,
                                        platform::memory::blockAddress(menu.savedImage));
        }
    }
    fillBar(menu.bg, menu.x1, menu.y1, menu.x2, menu.y2);
    platform::gfx::setColor(menu.border);
    platform::gfx::rectangle(menu.x1 + 1, menu.y1 + 1, menu.x2 - 1, menu.y2 - 1);
}

int drawMenu(const editor::shell::Ui& ui, Menu& menu) {
    if (menu.count == 0) return -1;
    drawMenuFrame(menu);
    for (int16_t i = static_cast<int16_t>(menu.count - 1); i >= 0; --i)
        drawMenuItem(ui, menu, i, ItemLook::NORMAL);
    return 0;
}

void drawMenuItem(const editor::shell::Ui& ui, const Menu& menu, int16_t index, ItemLook look) {
    const editor::shell::TextStyle& style = ui.style;
    const MenuItem& item = menu.items[index];
    const int tx = menu.x1 + item.x + 3;
    const int ty = menu.y1 + item.y;
    // With a text height of 8 and a line step of 10, gap is 2 and the bar reaches 12 below ty.
    const int gap = editor::shell::lineStep(style) - style.textHeight;
    const int band = editor::shell::lineStep(style) + gap;
    const bool whole =
        look == ItemLook::SELECTED || look == ItemLook::NORMAL || look == ItemLook::WITH_CURSOR;
    if (whole) {
        fillBar(look == ItemLook::SELECTED ? menu.selBg : menu.bg, tx - 3, ty,
                tx + editor::shell::textWidth(style, item.title), ty + band);
        editor::shell::drawText(style, item.hotPos < 0 ? menu.disabledFg : menu.fg, tx, ty,
                                item.title);
    }
    // The segment is drawn over the title, so a selected item and one without a segment are
    // finished here.
    if (look == ItemLook::SELECTED || item.hotPos < 1) return;

    char segment[256];
    // The text before the segment is measured to find where it starts: hotPos 3 with hotLen 1 in
    // "abcd" measures "ab" and then draws "c" behind it.
    int before = item.hotPos - 1;
    if (before > 100) before = 100;
    std::memcpy(segment, item.title, before);
    segment[before] = '\0';
    const int sx = tx + editor::shell::textWidth(style, segment);
    const size_t length = std::strlen(item.title);
    // The comparison keeps the unsigned subtraction from wrapping when the segment starts at or
    // behind the title's end; take is then 0. hotLen is at most 255, so the segment and its
    // terminator fit the buffer.
    size_t take = static_cast<size_t>(before) < length ? length - before : 0;
    if (take > item.hotLen) take = item.hotLen;
    std::memcpy(segment, item.title + before, take);
    segment[take] = '\0';
    // In the normal look the title's own bar already lies under the segment in bg.
    if (look != ItemLook::NORMAL)
        fillBar(look == ItemLook::CURSOR_ERASE ? menu.bg : menu.selBg, sx - 1, ty + gap,
                sx + editor::shell::textWidth(style, segment) - 2, ty + band);
    editor::shell::drawText(style, look == ItemLook::CURSOR_ERASE ? menu.fg : menu.hotFg, sx, ty,
                            segment);
}

void closeMenu(editor::shell::Ui& ui, Menu& menu) {
    if (menu.savedImage != platform::memory::NO_BLOCK) {
        platform::gfx::putImage(menu.x1, menu.y1, platform::memory::blockAddress(menu.savedImage),
                                platform::gfx::COPY_PUT);
        platform::memory::freeBlock(menu.savedImage);
        // Cleared so that the next drawMenuFrame saves the screen afresh and the block is not
        // freed twice.
        menu.savedImage = platform::memory::NO_BLOCK;
        return;
    }
    fillBar(0, menu.x1, menu.y1, menu.x2, menu.y2);
    // The blanked area may have held something else, so the flag asks for a redraw.
    ui.menusNeedRedraw = true;
}

void discardMenuBackgrounds(editor::shell::Ui& ui) {
    for (Menu* menu : ui.menus.all) {
        if (menu->savedImage == platform::memory::NO_BLOCK) continue;
        platform::memory::freeBlock(menu->savedImage);
        // With no image held, a later closeMenu blanks the frame instead of putting back an old
        // screen.
        menu->savedImage = platform::memory::NO_BLOCK;
    }
}

}  // namespace editor::shell
