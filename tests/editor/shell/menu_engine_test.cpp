// The menu engine in-process: layout arithmetic, pushing back from the edges, the hint
// bar's shrinking and hiding, and disabled items.
#include <gtest/gtest.h>

#include <string>

#include "editor/shell/hint_bar.h"
#include "editor/shell/menu.h"
#include "editor/shell/ui.h"
#include "platform/bios/keyboard.h"
#include "platform/charset/cp866_literal.h"
#include "platform/gfx/graphics.h"
#include "tests/editor/shell/graphics_fixture.h"

namespace tests_editor_shell {
namespace {

using editor::shell::Menu;
using editor::shell::MenuItem;

class MenuEngine : public EditorGraphics {};

TEST_F(MenuEngine, RowAndColumnSizesFollowTheTitlesAndMargins) {
    MenuItem items[] = {{"Чтение"_cp866}, {"ширина ╬"_cp866}, {"Ж"_cp866}, {}};
    const int w0 = editor::shell::textWidth(ui.style, items[0].title);
    const int w1 = editor::shell::textWidth(ui.style, items[1].title);
    const int w2 = editor::shell::textWidth(ui.style, items[2].title);
    const int step = editor::shell::lineStep(ui.style);
    const int outer = ui.style.outerMargin;
    const int inner = ui.style.innerMargin;

    // A count of 0 leaves the counting to layoutMenu, which stops at the blank fourth entry and
    // stores 3.
    Menu row{.x1 = 10, .y1 = 0, .count = 0, .vertical = 0, .items = items};
    ASSERT_EQ(editor::shell::layoutMenu(ui, row), editor::shell::LAYOUT_FITS);
    EXPECT_EQ(row.count, 3);
    // The row starts with 5 pixels, gives each title its width plus 6, and ends with 10 more. In a
    // font 8 pixels wide the titles would measure 48, 64 and 8, so the frame spans 5 + 54 + 70 +
    // 14 + 10 = 153 and the second item starts at 59.
    EXPECT_EQ(row.x2 - row.x1, 5 + (w0 + 6) + (w1 + 6) + (w2 + 6) + 10);
    EXPECT_EQ(row.y2 - row.y1, step + 2 * outer + 1);
    EXPECT_EQ(items[1].x, 5 + w0 + 6);
    EXPECT_EQ(items[2].y, outer);

    Menu column{.x1 = 10, .y1 = 20, .count = 0, .vertical = 1, .items = items};
    ASSERT_EQ(editor::shell::layoutMenu(ui, column), editor::shell::LAYOUT_FITS);
    // A column takes its width from the widest title, with 5 as the floor, so a menu of very short
    // titles still has a body.
    EXPECT_EQ(column.x2 - column.x1, std::max({5, w0, w1, w2}) + 10);
    EXPECT_EQ(column.y2 - column.y1, 3 * outer + 3 * (step + 2 * inner) + 1);
    EXPECT_EQ(items[2].x, 5);
    // Item positions are relative to the frame's corner: each column item above adds one line step
    // and its inner margin twice, after a single outer margin at the top.
    EXPECT_EQ(items[2].y, outer + 2 * (step + 2 * inner));
}

TEST_F(MenuEngine, AFrameCrossingAnEdgeIsPushedBackAndOneTooLargeGetsNoItems) {
    MenuItem items[41] = {};
    for (int i = 0; i < 40; ++i) items[i].title = "Стереть"_cp866;
    // An explicit count of 2 lays out just the first two of the forty titles. From (630, 345)
    // there are 10 columns and 5 rows left on the 640 x 350 screen, so the frame has to move both
    // left and up until its far corner sits on (639, 349).
    Menu pushed{.x1 = 630, .y1 = 345, .count = 2, .vertical = 1, .items = items};
    ASSERT_EQ(editor::shell::layoutMenu(ui, pushed), editor::shell::LAYOUT_FITS);
    EXPECT_EQ(pushed.x2, 639);
    EXPECT_EQ(pushed.y2, 349);
    EXPECT_LT(pushed.x1, 630);
    EXPECT_LT(pushed.y1, 345);

    // Forty lines cannot fit in 350 rows at any readable height. The refusal also sets count to 0
    // in the caller's menu, so the same Menu cannot be drawn afterwards and drawMenu answers -1.
    Menu tall{.count = 40, .vertical = 1, .items = items};
    EXPECT_EQ(editor::shell::layoutMenu(ui, tall), editor::shell::LAYOUT_TOO_TALL);
    EXPECT_EQ(tall.count, 0);
    EXPECT_EQ(editor::shell::drawMenu(ui, tall), -1);

    Menu wide{.count = 40, .vertical = 0, .items = items};
    EXPECT_EQ(editor::shell::layoutMenu(ui, wide), editor::shell::LAYOUT_TOO_WIDE);
    EXPECT_EQ(wide.count, 0);
}

// The hint bar's rows, without its border.
int hintPixels(const editor::shell::Ui& ui, int colour) {
    // The bar's top is derived from the style, so the measured area follows the font in use.
    // Staying 3 pixels inside each edge keeps the border's colour out of the count.
    const int top =
        platform::gfx::maxY() - editor::shell::lineStep(ui.style) - 2 * ui.style.outerMargin;
    return EditorGraphics::pixels(colour, 3, top + 3, platform::gfx::maxX() - 3,
                                  platform::gfx::maxY() - 3);
}

// The rightmost column in which the hint bar shows colour, or -1.
int hintRightEdge(const editor::shell::Ui& ui, int colour) {
    const int top =
        platform::gfx::maxY() - editor::shell::lineStep(ui.style) - 2 * ui.style.outerMargin;
    // Columns are tried from right to left and each is searched from top to bottom, so the first
    // match is already the rightmost one.
    for (int x = platform::gfx::maxX() - 3; x >= 3; --x)
        for (int y = top + 3; y <= platform::gfx::maxY() - 3; ++y)
            if (platform::gfx::getPixel(x, y) == colour) return x;
    return -1;
}

TEST_F(MenuEngine, HintsAreShrunkToTheScreenOrLeftOut) {
    // Two kinds of excess are needed: a hint at least 900 pixels wide, which still fits 640 after
    // shrinking, and 600 wide letters, which no allowed shrinking brings onto the screen.
    std::string longHint;
    while (editor::shell::textWidth(ui.style, longHint.c_str()) < 900) longHint += "Подсказка ";
    const std::string tooLong(600, 'W');
    MenuItem items[] = {{"A", longHint.c_str()}, {"B", tooLong.c_str()}, {"C", "Ж"_cp866}};
    Menu owner{
        .bg = 1, .border = 15, .fg = 10, .x1 = 10, .count = 3, .vertical = 1, .items = items};
    editor::shell::layoutMenu(ui, owner);
    Menu bar;
    MenuItem barItem;
    editor::shell::prepareHintBar(ui, owner, bar, barItem);
    EXPECT_EQ(bar.y2, platform::gfx::maxY());
    EXPECT_EQ(bar.x2, platform::gfx::maxX());

    editor::shell::showHint(ui, owner, bar, 0);
    // Text in the owner's foreground colour must reach past column 300, so the hint was really
    // drawn, and stop by column 629, so it was shrunk to fit.
    EXPECT_GT(hintRightEdge(ui, 10), 300);
    EXPECT_LE(hintRightEdge(ui, 10), platform::gfx::maxX() - 10);
    editor::shell::showHint(ui, owner, bar, 1);
    // For the hint that is left out no text pixel appears, yet the background colour does: the bar
    // itself stays on the screen, empty.
    EXPECT_EQ(hintPixels(ui, 10), 0);
    EXPECT_GT(hintPixels(ui, 1), 0);
    // The standard scale is back after each hint.
    const int width = editor::shell::textWidth(ui.style, "Ж"_cp866);
    editor::shell::showHint(ui, owner, bar, 2);
    EXPECT_EQ(editor::shell::textWidth(ui.style, "Ж"_cp866), width);
    editor::shell::closeMenu(ui, bar);
}

TEST_F(MenuEngine, DisabledItemsAreSkippedAndDrawnInTheirColour) {
    // The -1 in the fourth field disables an item, so the highlight can rest on items 0 and 2
    // alone. Item 3 is disabled as well to make the wrap at the end skip something.
    MenuItem items[] = {{"Один"_cp866, "1"},
                        {"Два"_cp866, "2", "", -1},
                        {"Три"_cp866, "3"},
                        {"Четыре"_cp866, "4", "", -1}};
    Menu column{.bg = 1,
                .border = 15,
                .fg = 10,
                .selBg = 5,
                .hotFg = 14,
                .disabledFg = 12,
                .x1 = 100,
                .y1 = 50,
                .count = 4,
                .vertical = 1,
                .items = items};
    editor::shell::layoutMenu(ui, column);
    editor::shell::drawMenu(ui, column);
    // Item positions count from the frame's top, hence the added y1. The band ends one row above
    // item 2, so just the disabled item's own rows are measured.
    EXPECT_GT(pixels(12, column.x1, column.y1 + items[1].y, column.x2, column.y1 + items[2].y - 1),
              10);
    // Keys are queued before runMenu because it takes them from the keyboard until one ends the
    // menu. Down moves from item 0 past the disabled 1 to item 2.
    typeAhead({platform::bios::KEY_DOWN, platform::bios::KEY_ENTER});
    EXPECT_EQ(editor::shell::runMenu(ui, column), platform::bios::KEY_ENTER);
    EXPECT_EQ(column.current, 2);
    // Each run starts where the last one left current: Down from 2 passes the disabled 3 and wraps
    // to 0. The Up below goes from 0 back over 3 to 2, and Esc keeps that position as Enter does.
    typeAhead({platform::bios::KEY_DOWN, platform::bios::KEY_ENTER});
    editor::shell::runMenu(ui, column);
    EXPECT_EQ(column.current, 0);
    typeAhead({platform::bios::KEY_UP, platform::bios::KEY_ESC});
    EXPECT_EQ(editor::shell::runMenu(ui, column), platform::bios::KEY_ESC);
    EXPECT_EQ(column.current, 2);
    // Once the menu has ended it must not hold on to a memory block for the background it covered.
    EXPECT_EQ(column.savedImage, platform::memory::NO_BLOCK);
}

TEST_F(MenuEngine, ClosingWithoutASavedBackgroundBlanksTheFrameAndAsksForARedraw) {
    MenuItem items[] = {{"Один"_cp866}, {}};
    Menu kept{.bg = 1, .border = 15, .fg = 10, .x1 = 100, .y1 = 50, .vertical = 1, .items = items};
    editor::shell::layoutMenu(ui, kept);
    // Colour 6 is none of the menu's own colours, so finding it on every pixel of the frame after
    // closing shows that the background came back whole. Both corners belong to the frame, hence
    // the + 1 in each factor of the area.
    platform::gfx::setFillStyle(platform::gfx::SOLID_FILL, 6);
    platform::gfx::bar(0, 0, 639, 349);
    editor::shell::drawMenu(ui, kept);
    editor::shell::closeMenu(ui, kept);
    EXPECT_EQ(pixels(6, kept.x1, kept.y1, kept.x2, kept.y2),
              (kept.x2 - kept.x1 + 1) * (kept.y2 - kept.y1 + 1));

    // Copying after the close carries over the laid-out frame and count, so both menus cover
    // exactly the same pixels.
    Menu unsaved = kept;
    unsaved.keepsBackground = false;
    // The flag is cleared first so that finding it set below can be put down to this draw and
    // close.
    ui.menusNeedRedraw = false;
    editor::shell::drawMenu(ui, unsaved);
    editor::shell::closeMenu(ui, unsaved);
    EXPECT_EQ(pixels(0, kept.x1, kept.y1, kept.x2, kept.y2),
              (kept.x2 - kept.x1 + 1) * (kept.y2 - kept.y1 + 1));
    EXPECT_TRUE(ui.menusNeedRedraw);
}

}  // namespace
}  // namespace tests_editor_shell
