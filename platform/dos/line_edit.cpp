/*
 * Applies one key to a line that the caller keeps between calls and reports the effect, so that
 * the caller can update its own display. The text has no NUL before Enter; until then count alone
 * says where it ends.
 */
#include "platform/dos/line_edit.h"

namespace platform::dos {

namespace {

constexpr uint8_t ESC = 0x1B;
constexpr uint8_t FIRST_PRINTABLE = 0x20;
constexpr uint8_t DELETE = 0x7F;

}  // namespace

LineEdit editLine(TypedLine* line, uint16_t key) {
    // The high byte of the key is dropped; a low byte of 0 ends as NONE below.
    const auto character = static_cast<uint8_t>(key);
    if (character == '\r') {
        line->text[line->count] = '\0';
        return LineEdit::ENTERED;
    }
    if (character == '\b') {
        if (line->count == 0) return LineEdit::NONE;
        --line->count;
        return LineEdit::ERASED;
    }
    if (character == ESC) {
        line->count = 0;
        return LineEdit::CLEARED;
    }
    // No control character gets into a line (Ctrl-Z would end a file).
    if (character < FIRST_PRINTABLE || character == DELETE) return LineEdit::NONE;
    if (line->count >= line->maxChars) return LineEdit::REFUSED;
    line->text[line->count++] = static_cast<char>(character);
    return LineEdit::ADDED;
}

}  // namespace platform::dos
