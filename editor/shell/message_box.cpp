// Message boxes centred on the screen.
#include "editor/shell/message_box.h"

#include "editor/shell/ui.h"
#include "platform/bios/keyboard.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {
namespace {

// Halving toward minus infinity, as an arithmetic shift does.
int16_t half(int value) {
    // The rounding shows only when a box is larger than the screen: 639 - 642 = -3 gives -2, where
    // division would give -1.
    return static_cast<int16_t>(value >> 1);
}

// A menu's items stand TEXT_INSET pixels in from its left edge (5 in the layout, 3 more
// where drawMenuItem draws them) but only 2 from its right one, so a last glyph drawn
// to its full width (a colon) meets the border. A message box's right edge goes
// RIGHT_ROOM further from its text: half by growing right, half by moving the whole
// box left (its text with it), as far as the screen lets it, so it stays centred.
constexpr int TEXT_INSET = 8;
constexpr int RIGHT_ROOM = TEXT_INSET - 2;

void widenForText(editor::shell::Menu& box) {
    if (box.count == 0) return;  // not laid out: nothing is drawn
    const int room = platform::gfx::maxX() - box.x2;
    const int right = room < RIGHT_ROOM / 2 ? room : RIGHT_ROOM / 2;
    const int left = RIGHT_ROOM - right < box.x1 ? RIGHT_ROOM - right : box.x1;
    box.x1 = static_cast<int16_t>(box.x1 - left);
    box.x2 = static_cast<int16_t>(box.x2 + right);
}

}  // namespace

// count waits for openMessageBox, and the row gets its items and count from each call of
// chooseButton.
MessageBoxes::MessageBoxes()
    : box{.bg = 4,
          .border = 14,
          .fg = 15,
          .selBg = 10,
          .hotFg = 0,
          .disabledFg = 12,
          .vertical = 1,
          .items = lines},
      buttonRow{.bg = 4,
                .border = 12,
                .fg = 0,
                .selBg = 2,
                .hotFg = 14,
                .disabledFg = 15,
                .vertical = 0} {}

int chooseButton(editor::shell::Ui& ui, editor::shell::MenuItem* items, int8_t count) {
    editor::shell::Menu& row = ui.messages.buttonRow;
    row.items = items;
    row.count = count;
    row.current = 0;
    centreMenu(ui, row);
    // A non-zero result of drawMenu skips runMenu and counts as no choice. After Esc runMenu has
    // already closed the row, so only a choice needs the close below.
    const bool chosen = editor::shell::drawMenu(ui, row) == 0 &&
                        editor::shell::runMenu(ui, row) != platform::bios::KEY_ESC;
    if (chosen) editor::shell::closeMenu(ui, row);
    row.items = nullptr;  // the caller's items end with its call
    return chosen ? row.current : -1;
}

editor::shell::Menu& openMessageBox(editor::shell::Ui& ui, const char* const* lines) {
    MessageBoxes& boxes = ui.messages;
    int8_t count = 0;
    while (count < MESSAGE_MAX_LINES && lines[count] != nullptr) {
        boxes.lines[count] = editor::shell::MenuItem{};
        boxes.lines[count].title = lines[count];
        ++count;
    }
    boxes.lines[count] = editor::shell::MenuItem{};
    boxes.box.count = count;
    centreMenu(ui, boxes.box);
    widenForText(boxes.box);
    editor::shell::drawMenu(ui, boxes.box);
    return boxes.box;
}

void centreMenu(const editor::shell::Ui& ui, editor::shell::Menu& box) {
    // Layout comes first because the size is taken from the corners it sets. With maxX 639 and w
    // 201 the box then runs from 219 to 420.
    editor::shell::layoutMenu(ui, box);
    const int w = box.x2 - box.x1;
    const int h = box.y2 - box.y1;
    box.x1 = half(platform::gfx::maxX() - w);
    box.x2 = static_cast<int16_t>(box.x1 + w);
    box.y1 = half(platform::gfx::maxY() - h);
    box.y2 = static_cast<int16_t>(box.y1 + h);
}

uint16_t showMessage(editor::shell::Ui& ui, const char* const* lines) {
    editor::shell::Menu& box = openMessageBox(ui, lines);
    const uint16_t key = platform::bios::readKey();
    editor::shell::closeMenu(ui, box);
    return key;
}

}  // namespace editor::shell
