// The one-line input box.
#include "editor/shell/line_input.h"

#include <cassert>
#include <cstring>

#include "editor/shell/menu.h"
#include "editor/shell/text_style.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"

namespace dialog {
namespace {

constexpr uint8_t CURSOR_INSERT = 8;     // dark grey
constexpr uint8_t CURSOR_OVERWRITE = 4;  // red
constexpr char BLANK = ' ';

char promptLine[FIELD_MAX_WIDTH + 1];
char field[FIELD_MAX_WIDTH + 1];
menu::MenuItem boxItems[3];

// The box keeps its corner between uses, so a box pushed back from an edge stays there.
menu::Menu lineEditBox{.bg = 1,
                       .border = 14,
                       .fg = 10,
                       .selBg = CURSOR_INSERT,
                       .hotFg = 15,
                       .disabledFg = 13,
                       .x1 = 40,
                       .y1 = 100,
                       .count = 2,
                       .vertical = 1,
                       .items = boxItems};

// One editLine call's field state; positions are 1-based.
struct Field {
    const char* allowed = nullptr;
    int16_t width = 0;
    int16_t cursor = 1;
    int16_t previous = 1;
    bool insert = true;
    bool redraw = true;
};

void ringBell() {
    bios::teletype(7);
}

void setStandardScale() {
    const text::TextStyle& style = text::style;
    gfx::setUserCharSize(style.scaleXNum, style.scaleXDen, style.scaleYNum, style.scaleYDen);
}

// One layout try; a failed try leaves the corner where it was before it.
bool layoutFits() {
    const int16_t x1 = lineEditBox.x1;
    const int16_t y1 = lineEditBox.y1;
    lineEditBox.count = 2;
    if (menu::layoutMenu(lineEditBox) == menu::LAYOUT_FITS) return true;
    lineEditBox.x1 = x1;
    lineEditBox.y1 = y1;
    return false;
}

// The current scale first, then narrower ones from 16/8 down to 1/8.
bool fitBox() {
    if (layoutFits()) return true;
    const text::TextStyle& style = text::style;
    for (int16_t numerator = style.scaleXNum; numerator >= 1; --numerator) {
        gfx::setUserCharSize(numerator, style.scaleXDen, style.scaleYNum, style.scaleYDen);
        if (layoutFits()) return true;
    }
    setStandardScale();
    return false;
}

void prepareTexts(const char* dest, const char* prompt, int16_t width) {
    const int promptLength = static_cast<int>(std::strlen(prompt));
    const int pad = promptLength < width ? (width - promptLength) / 2 : 0;
    std::memset(promptLine, BLANK, pad);
    std::strcpy(promptLine + pad, prompt);
    std::memset(field, BLANK, width);
    field[width] = '\0';
    const size_t start = std::strlen(dest);
    std::memcpy(field, dest, start < static_cast<size_t>(width) ? start : width);
    boxItems[0] = menu::MenuItem{};
    boxItems[0].title = promptLine;
    boxItems[0].hotPos = -1;
    boxItems[1] = menu::MenuItem{};
    boxItems[1].title = field;
    boxItems[1].hotLen = 1;
    boxItems[2] = menu::MenuItem{};
}

void drawField(Field& state) {
    menu::MenuItem& item = boxItems[1];
    if (state.redraw) {
        item.hotPos = static_cast<int8_t>(state.cursor);
        menu::drawMenuItem(lineEditBox, 1, menu::ItemLook::WITH_CURSOR);
        state.redraw = false;
    } else {
        item.hotPos = static_cast<int8_t>(state.previous);
        menu::drawMenuItem(lineEditBox, 1, menu::ItemLook::CURSOR_ERASE);
        item.hotPos = static_cast<int8_t>(state.cursor);
        menu::drawMenuItem(lineEditBox, 1, menu::ItemLook::CURSOR_ONLY);
    }
    state.previous = state.cursor;
}

// Position of the last non-blank character from position `from` on, or 0.
int16_t lastNonBlank(int16_t width, int16_t from) {
    for (int16_t position = width; position >= from; --position)
        if (field[position - 1] != BLANK) return position;
    return 0;
}

void deleteAtCursor(Field& state) {
    char* at = field + state.cursor - 1;
    std::memmove(at, at + 1, state.width - state.cursor);
    field[state.width - 1] = BLANK;
    state.redraw = true;
}

// Control codes never go into a field, whatever the list allows: a text holds only
// what can be shown.
bool accepted(const Field& state, uint8_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    return letterOrDigit || state.allowed == nullptr || std::strchr(state.allowed, c) != nullptr;
}

// Returns false when the key was refused, so that the next key is read without drawing.
bool enterCharacter(Field& state, uint8_t c) {
    if (c == 0 || !accepted(state, c)) {
        ringBell();
        return false;
    }
    char* at = field + state.cursor - 1;
    if (state.insert) {
        if (field[state.width - 1] != BLANK) {
            ringBell();
            return true;
        }
        std::memmove(at + 1, at, state.width - state.cursor);
    }
    *at = static_cast<char>(c);
    if (state.cursor < state.width) ++state.cursor;
    state.redraw = true;
    return true;
}

// Acts on one editing key; false when the next key is to be read without drawing.
bool actOn(Field& state, uint16_t key) {
    switch (key) {
        case bios::KEY_LEFT:
            if (state.cursor == 1)
                ringBell();
            else
                --state.cursor;
            return true;
        case bios::KEY_RIGHT:
            if (state.cursor == state.width)
                ringBell();
            else
                ++state.cursor;
            return true;
        case bios::KEY_HOME:
            state.cursor = 1;
            return true;
        case bios::KEY_END: {
            const int16_t last = lastNonBlank(state.width, 1);
            state.cursor = last == 0 ? 1 : last;
            return true;
        }
        case bios::KEY_BACKSPACE:
            if (state.cursor == 1) {
                ringBell();
                return true;
            }
            --state.cursor;
            deleteAtCursor(state);
            return true;
        case bios::KEY_DEL:
            deleteAtCursor(state);
            return true;
        case bios::KEY_INS:
            state.insert = !state.insert;
            lineEditBox.selBg = state.insert ? CURSOR_INSERT : CURSOR_OVERWRITE;
            return true;
        case bios::KEY_F1:
            return true;
        default:
            return enterCharacter(state, static_cast<uint8_t>(key & 0xFF));
    }
}

int16_t accept(char* dest, int16_t width) {
    // Position 1 is always kept, so a blank field gives one blank.
    const int16_t last = lastNonBlank(width, 2);
    const int16_t length = last == 0 ? 1 : last;
    std::memcpy(dest, field, length);
    dest[length] = '\0';
    return length;
}

}  // namespace

int16_t editLine(char* dest, const char* prompt, const char* allowed, int16_t width) {
    assert(width >= 1 && width <= FIELD_MAX_WIDTH && "editLine: field width out of 1..99");
    assert(std::strlen(prompt) <= static_cast<size_t>(width) && "editLine: prompt too long");
    prepareTexts(dest, prompt, width);
    Field state;
    state.allowed = allowed;
    state.width = width;
    lineEditBox.selBg = CURSOR_INSERT;
    if (!fitBox()) return 0;
    menu::drawMenu(lineEditBox);
    for (;;) {
        drawField(state);
        uint16_t key = bios::readKey();
        while (key != bios::KEY_ENTER && key != bios::KEY_ESC && !actOn(state, key))
            key = bios::readKey();
        if (key == bios::KEY_ENTER || key == bios::KEY_ESC) {
            const int16_t length = key == bios::KEY_ENTER ? accept(dest, width) : 0;
            menu::closeMenu(lineEditBox);
            setStandardScale();
            return length;
        }
    }
}

int16_t askFileName(char* dest, const char* prompt) {
    return editLine(dest, prompt, FILE_NAME_CHARACTERS, FILE_NAME_WIDTH);
}

}  // namespace dialog
