#pragma once
// The one-line input box: a centred prompt over a fixed-width field with a block
// cursor, insert and overwrite mode, and a set of characters it accepts.
#include <cstdint>

#include "editor/shell/menu.h"

namespace editor::shell {

constexpr int FIELD_MAX_WIDTH = 99;
constexpr int FILE_NAME_WIDTH = 40;
// Characters a file name may hold besides ASCII letters and digits.
constexpr const char* FILE_NAME_CHARACTERS = ": ./+*?_{}!";

// The box keeps its corner between uses, so a box pushed back from an edge stays there.
// It points at its texts: never copied.
struct LineBox {
    LineBox();
    LineBox(const LineBox&) = delete;
    LineBox& operator=(const LineBox&) = delete;

    char promptLine[FIELD_MAX_WIDTH + 1] = {};
    char field[FIELD_MAX_WIDTH + 1] = {};
    editor::shell::MenuItem items[3];
    editor::shell::Menu box;
};

// Lets the user edit dest (its text is the start value; at most width characters) under
// prompt. allowed: characters accepted besides ASCII letters and digits, or null for
// every printable character (control codes below 0x20 and 0x7F are always refused). Returns the
// length written to dest after Enter (1 or more; trailing blanks cut, a blank field gives one
// blank), 0 after Esc or when the box fits at no scale; dest is written only on Enter, so it must
// hold width + 1 bytes.
int16_t editLine(editor::shell::Ui& ui, char* dest, const char* prompt, const char* allowed,
                 int16_t width);
// editLine for a file name of up to 40 characters; dest holds at least 41 bytes.
int16_t askFileName(editor::shell::Ui& ui, char* dest, const char* prompt);

}  // namespace editor::shell
