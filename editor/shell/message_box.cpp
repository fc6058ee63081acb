// Message boxes centred on the screen.
#include "editor/shell/message_box.h"

#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"

namespace dialog {
namespace {

menu::MenuItem messageLines[MESSAGE_MAX_LINES + 1];

// Halving toward minus infinity, as an arithmetic shift does.
int16_t half(int value) {
    return static_cast<int16_t>(value >> 1);
}

}  // namespace

menu::Menu messageBox{.bg = 4,
                      .border = 14,
                      .fg = 15,
                      .selBg = 10,
                      .hotFg = 0,
                      .disabledFg = 12,
                      .vertical = 1,
                      .items = messageLines};

int chooseButton(menu::MenuItem* items, int8_t count) {
    static menu::Menu row{
        .bg = 4, .border = 12, .fg = 0, .selBg = 2, .hotFg = 14, .disabledFg = 15, .vertical = 0};
    row.items = items;
    row.count = count;
    row.current = 0;
    centreMenu(row);
    if (menu::drawMenu(row) != 0 || menu::runMenu(row) == bios::KEY_ESC) return -1;
    menu::closeMenu(row);
    return row.current;
}

menu::Menu& openMessageBox(const char* const* lines) {
    int8_t count = 0;
    while (count < MESSAGE_MAX_LINES && lines[count] != nullptr) {
        messageLines[count] = menu::MenuItem{};
        messageLines[count].title = lines[count];
        ++count;
    }
    messageLines[count] = menu::MenuItem{};
    messageBox.count = count;
    centreMenu(messageBox);
    menu::drawMenu(messageBox);
    return messageBox;
}

void centreMenu(menu::Menu& box) {
    menu::layoutMenu(box);
    const int w = box.x2 - box.x1;
    const int h = box.y2 - box.y1;
    box.x1 = half(gfx::maxX() - w);
    box.x2 = static_cast<int16_t>(box.x1 + w);
    box.y1 = half(gfx::maxY() - h);
    box.y2 = static_cast<int16_t>(box.y1 + h);
}

uint16_t showMessage(const char* const* lines) {
    menu::Menu& box = openMessageBox(lines);
    const uint16_t key = bios::readKey();
    menu::closeMenu(box);
    return key;
}

}  // namespace dialog
