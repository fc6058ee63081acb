// The one-line input box.
#include "editor/shell/line_input.h"

#include <cassert>
#include <cstring>

#include "editor/shell/ui.h"
#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/gfx/graphics.h"

namespace editor::shell {
namespace {

// Runs a small text editor inside a two-item column: item 0 is the prompt and item 1 the field,
// whose highlighted segment serves as the cursor. editLine fills the texts, finds a scale at which
// the box fits, and then takes turns between drawField and the keys. actOn changes the buffer, the
// cursor and the flags, and drawField brings them to the screen. The caller's dest is written only
// by accept, after Enter. The LineBox in Ui is shared, so one call must end before another starts.
constexpr uint8_t CURSOR_INSERT = 8;     // dark grey
constexpr uint8_t CURSOR_OVERWRITE = 4;  // red
constexpr char BLANK = ' ';

// One editLine call's field state; positions are 1-based.
struct Field {
    editor::shell::Ui& ui;
    char* text;  // the box's field
    const char* allowed = nullptr;
    // The field holds exactly this many characters, blanks included, followed by the terminator.
    int16_t width = 0;
    // Stays within 1..width, so text[cursor - 1] is inside the field.
    int16_t cursor = 1;
    // Where the cursor block was last drawn; drawField erases it there when the text itself has
    // not changed.
    int16_t previous = 1;
    bool insert = true;
    // Starts true so that the first drawField paints the whole field.
    bool redraw = true;
};

void ringBell() {
    platform::bios::teletype(7);
}

// One layout try; a failed try leaves the corner where it was before it.
bool layoutFits(const editor::shell::Ui& ui, editor::shell::Menu& box) {
    // layoutMenu moves the corner when it pushes a box back from an edge, even if the layout then
    // fails.
    const int16_t x1 = box.x1;
    const int16_t y1 = box.y1;
    // A failed layout leaves count at 0, so it is set again before each try.
    box.count = 2;
    if (editor::shell::layoutMenu(ui, box) == editor::shell::LAYOUT_FITS) return true;
    box.x1 = x1;
    box.y1 = y1;
    return false;
}

// The current scale first, then narrower ones from 16/8 down to 1/8.
bool fitBox(const editor::shell::Ui& ui, editor::shell::Menu& box) {
    if (layoutFits(ui, box)) return true;
    const editor::shell::TextStyle& style = ui.style;
    for (int16_t numerator = style.scaleXNum; numerator >= 1; --numerator) {
        platform::gfx::setUserCharSize(numerator, style.scaleXDen, style.scaleYNum,
                                       style.scaleYDen);
        // The narrower scale stays in force on success, because the box is drawn with it; editLine
        // restores the normal one after closing.
        if (layoutFits(ui, box)) return true;
    }
    editor::shell::restoreScale(style);
    return false;
}

void prepareTexts(LineBox& line, const char* dest, const char* prompt, int16_t width) {
    const int promptLength = static_cast<int>(std::strlen(prompt));
    // Centres the prompt by characters: 9 characters in a width of 40 get 15 blanks in front.
    const int pad = promptLength < width ? (width - promptLength) / 2 : 0;
    std::memset(line.promptLine, BLANK, pad);
    std::strcpy(line.promptLine + pad, prompt);
    std::memset(line.field, BLANK, width);
    line.field[width] = '\0';
    const size_t start = std::strlen(dest);
    // Copied without its terminator, so the blanks behind it stay: a 4-character start value in a
    // width of 40 is followed by 36 blanks. A longer value is cut to width.
    std::memcpy(line.field, dest, start < static_cast<size_t>(width) ? start : width);
    line.items[0] = editor::shell::MenuItem{};
    line.items[0].title = line.promptLine;
    // Negative, so the prompt is drawn in the disabled colour and has no highlighted segment.
    line.items[0].hotPos = -1;
    line.items[1] = editor::shell::MenuItem{};
    line.items[1].title = line.field;
    line.items[1].hotLen = 1;
    // The null title ends the list should layoutMenu have to count the items.
    line.items[2] = editor::shell::MenuItem{};
}

void drawField(Field& state) {
    LineBox& line = state.ui.line;
    editor::shell::MenuItem& item = line.items[1];
    if (state.redraw) {
        item.hotPos = static_cast<int8_t>(state.cursor);
        editor::shell::drawMenuItem(state.ui, line.box, 1, editor::shell::ItemLook::WITH_CURSOR);
        state.redraw = false;
    } else {
        // Erasing comes before drawing: when the cursor has not moved, as after Ins, both calls
        // hit the same cell and the cursor must be the one that remains, in its new colour.
        item.hotPos = static_cast<int8_t>(state.previous);
        editor::shell::drawMenuItem(state.ui, line.box, 1, editor::shell::ItemLook::CURSOR_ERASE);
        item.hotPos = static_cast<int8_t>(state.cursor);
        editor::shell::drawMenuItem(state.ui, line.box, 1, editor::shell::ItemLook::CURSOR_ONLY);
    }
    state.previous = state.cursor;
}

// Position of the last non-blank character from position `from` on, or 0.
int16_t lastNonBlank(const char* field, int16_t width, int16_t from) {
    for (int16_t position = width; position >= from; --position)
        if (field[position - 1] != BLANK) return position;
    return 0;
}

void deleteAtCursor(Field& state) {
    char* at = state.text + state.cursor - 1;
    // Closes the gap within the field: at cursor 38 of 40, characters 39 and 40 move one place
    // left and 40 becomes blank. At the last position nothing moves and that character is just
    // blanked.
    std::memmove(at, at + 1, state.width - state.cursor);
    state.text[state.width - 1] = BLANK;
    state.redraw = true;
}

// Control codes never go into a field, whatever the list allows: a text holds only
// what can be shown.
bool accepted(const Field& state, uint8_t c) {
    if (c < 0x20 || c == 0x7F) return false;
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // The null test must come before strchr, which needs a real string. Letters outside ASCII pass
    // only when there is no list or the list holds them.
    return letterOrDigit || state.allowed == nullptr || std::strchr(state.allowed, c) != nullptr;
}

// Returns false when the key was refused, so that the next key is read without drawing.
bool enterCharacter(Field& state, uint8_t c) {
    if (c == 0 || !accepted(state, c)) {
        ringBell();
        return false;
    }
    char* at = state.text + state.cursor - 1;
    if (state.insert) {
        // Inserting shifts the tail right, so the last position must be blank or a character would
        // be lost. The result is still true: the key was handled, and the redraw changes nothing.
        if (state.text[state.width - 1] != BLANK) {
            ringBell();
            return true;
        }
        std::memmove(at + 1, at, state.width - state.cursor);
    }
    *at = static_cast<char>(c);
    // At the last position the cursor stays put, so in overwrite mode further typing keeps
    // replacing that character.
    if (state.cursor < state.width) ++state.cursor;
    state.redraw = true;
    return true;
}

// Acts on one editing key; false when the next key is to be read without drawing.
bool actOn(Field& state, uint16_t key) {
    // Cursor moves leave redraw false, so drawField repaints just the old and the new cell instead
    // of the whole field.
    switch (key) {
        case platform::bios::KEY_LEFT:
            if (state.cursor == 1)
                ringBell();
            else
                --state.cursor;
            return true;
        case platform::bios::KEY_RIGHT:
            if (state.cursor == state.width)
                ringBell();
            else
                ++state.cursor;
            return true;
        case platform::bios::KEY_HOME:
            state.cursor = 1;
            return true;
        case platform::bios::KEY_END: {
            const int16_t last = lastNonBlank(state.text, state.width, 1);
            // Goes onto the last non-blank character, not behind it: "abc" gives 3, a blank field
            // 1.
            state.cursor = last == 0 ? 1 : last;
            return true;
        }
        case platform::bios::KEY_BACKSPACE:
            if (state.cursor == 1) {
                ringBell();
                return true;
            }
            // Stepping left first makes the deletion take the character before the cursor, in
            // insert and overwrite mode alike.
            --state.cursor;
            deleteAtCursor(state);
            return true;
        case platform::bios::KEY_DEL:
            deleteAtCursor(state);
            return true;
        case platform::bios::KEY_INS:
            state.insert = !state.insert;
            // The cursor's colour tells the user which mode is on.
            state.ui.line.box.selBg = state.insert ? CURSOR_INSERT : CURSOR_OVERWRITE;
            return true;
        // Taken without effect, so it does not reach the default case.
        case platform::bios::KEY_F1:
            return true;
        default:
            // The low byte of a BIOS key code is the character; it is 0 for keys that have none,
            // which enterCharacter refuses.
            return enterCharacter(state, static_cast<uint8_t>(key & 0xFF));
    }
}

int16_t accept(const char* field, char* dest, int16_t width) {
    // Position 1 is always kept, so a blank field gives one blank.
    const int16_t last = lastNonBlank(field, width, 2);
    // Inner blanks count, trailing ones do not: "ab c" followed by blanks gives 4. The length is
    // never 0, which editLine keeps for Esc and for a box that does not fit.
    const int16_t length = last == 0 ? 1 : last;
    std::memcpy(dest, field, length);
    dest[length] = '\0';
    return length;
}

}  // namespace

LineBox::LineBox()
    : box{.bg = 1,
          .border = 14,
          .fg = 10,
          .selBg = CURSOR_INSERT,
          .hotFg = 15,
          .disabledFg = 13,
          .x1 = 40,
          .y1 = 100,
          .count = 2,
          .vertical = 1,
          .items = items} {}

int16_t editLine(editor::shell::Ui& ui, char* dest, const char* prompt, const char* allowed,
                 int16_t width) {
    assert(width >= 1 && width <= FIELD_MAX_WIDTH && "editLine: field width out of 1..99");
    assert(std::strlen(prompt) <= static_cast<size_t>(width) && "editLine: prompt too long");
    LineBox& line = ui.line;
    prepareTexts(line, dest, prompt, width);
    Field state{ui, line.field};
    state.allowed = allowed;
    state.width = width;
    // Each call starts in insert mode, while the box may still have the overwrite colour from the
    // last one.
    line.box.selBg = CURSOR_INSERT;
    // Nothing has been drawn yet, so there is no box to close.
    if (!fitBox(ui, line.box)) return 0;
    editor::shell::drawMenu(ui, line.box);
    for (;;) {
        drawField(state);
        uint16_t key = platform::bios::readKey();
        // Enter and Esc are tested before actOn, so they never count as characters. A refused key
        // loops here and skips the drawing.
        while (key != platform::bios::KEY_ENTER && key != platform::bios::KEY_ESC &&
               !actOn(state, key))
            key = platform::bios::readKey();
        if (key == platform::bios::KEY_ENTER || key == platform::bios::KEY_ESC) {
            const int16_t length =
                key == platform::bios::KEY_ENTER ? accept(line.field, dest, width) : 0;
            editor::shell::closeMenu(ui, line.box);
            editor::shell::restoreScale(ui.style);
            return length;
        }
    }
}

int16_t askFileName(editor::shell::Ui& ui, char* dest, const char* prompt) {
    return editLine(ui, dest, prompt, FILE_NAME_CHARACTERS, FILE_NAME_WIDTH);
}

}  // namespace editor::shell
