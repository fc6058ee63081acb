#pragma once
// The teacher's code as it is typed, wherever it is asked: each character with the key
// that typed it and the Caps Lock it was typed with, so that the same keys count on the
// other layout or with Caps Lock too; the line beside the code that tells the keyboard's
// state or the wait before the next try; and the wait that grows after each wrong code.
#include <cstdint>

#include "platform/dos/line_edit.h"
namespace runner {

constexpr int CODE_INPUT_MAX = 64;  // characters of a typed code

// The wrong codes since the last right one, and the wait they earned.
struct Attempts {
    int wrong = 0;
    int64_t nextTryMs = 0;  // machine time before which no code is taken
};

struct TypedCode {
    char text[CODE_INPUT_MAX + 1] = {};
    uint16_t keys[CODE_INPUT_MAX] = {};  // the BIOS code each character came with
    bool capsLock[CODE_INPUT_MAX] = {};
    platform::dos::TypedLine line{text, CODE_INPUT_MAX, 0};
};

enum class CodeStep : uint8_t {
    NONE,     // nothing to show: a key without a character, one past the limit (with the
              // bell), or any key but Esc while the next try waits
    CHANGED,  // a character added or taken off
    RIGHT,    // Enter: the code, or the same keys typed on the other layout or with Caps
              // Lock the other way, is the stored one; the waits end
    WRONG,    // Enter on a wrong code (the next try waits longer), or Esc; with the bell
};

// Takes a key into the code as the line input does, Enter checking it against the
// stored hash; the code is wiped once it is done.
CodeStep takeCodeKey(Attempts& attempts, const char* storedHash, TypedCode* code, uint16_t key);
// Wipes what was typed (the code given up).
void wipeTypedCode(TypedCode* code);

// Whole seconds until the next try may be typed, 0 when it may be now.
int secondsToNextTry(const Attempts& attempts);

// The line beside the code (CP866, at most CODE_STATUS_MAX characters): the wait
// before the next try, else the keyboard's layout and Caps Lock.
constexpr int CODE_STATUS_MAX = 48;
void codeStatus(const Attempts& attempts, char (&status)[CODE_STATUS_MAX + 1]);

}  // namespace runner
