/*
 * Turns keystrokes into a teacher's code and decides on Enter whether it matches the stored hash.
 * takeCodeKey drives the rest: it turns keys away during a wait, lets typeKey edit the line and
 * record how each character was typed, and on Enter hands the code to checkCode. The caller keeps
 * Attempts and TypedCode between keys, so the growing wait outlives any single code. codeStatus
 * reads the same Attempts, so the text and the refusal of keys agree.
 */
#include "runner/code_entry.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/charset/cp866_literal.h"
#include "platform/machine/machine.h"
#include "platform/machine/timebase.h"
#include "runner/config.h"

namespace runner {

namespace {

// The 1 is for the terminating zero, which crypto_pwhash_STRBYTES counts too.
static_assert(TEACHER_CODE_MAX + 1 >= crypto_pwhash_STRBYTES, "the stored hash must fit");

constexpr int LONGEST_WAIT_SECONDS = 30;

// 1, 2, 4 ... seconds after the first, second, third ... wrong code, at most 30.
int waitAfter(int wrong) {
    // wrong must be at least 1. The fifth wrong code waits 1 << 4 = 16 seconds; from the sixth on
    // the constant is returned without shifting, so a large count cannot overflow the shift.
    return wrong > 5 ? LONGEST_WAIT_SECONDS : std::min(1 << (wrong - 1), LONGEST_WAIT_SECONDS);
}

// Whether Shift was held for the character on its key (with that Caps Lock, on either
// layout); false when no layout's key types it (a character the desktop typed on a key
// of its own).
bool shiftOf(uint16_t key, bool capsLock, bool* shift) {
    const auto scan = static_cast<uint8_t>(key >> 8);
    const auto character = static_cast<uint8_t>(key);
    // Latin is tried first and unshifted before shifted, and the first match wins. *shift is
    // written only on a match.
    for (platform::bios::Layout on :
         {platform::bios::Layout::LATIN, platform::bios::Layout::CYRILLIC})
        for (bool shifted : {false, true}) {
            platform::bios::Modifiers modifiers;
            modifiers.shift = shifted;
            modifiers.capsLock = capsLock;
            if (platform::bios::typedCharacter(scan, modifiers, on) == character) {
                *shift = shifted;
                return true;
            }
        }
    return false;
}

// What the code's keys type on a layout with Caps Lock on or off, into variant.
void retyped(const TypedCode& code, platform::bios::Layout layout, bool capsLock, char* variant) {
    for (int i = 0; i < code.line.count; ++i) {
        platform::bios::Modifiers modifiers;
        variant[i] = code.text[i];
        // Without a known Shift state the key cannot be replayed, so the character stays as typed.
        if (!shiftOf(code.keys[i], code.capsLock[i], &modifiers.shift)) continue;
        modifiers.capsLock = capsLock;
        const uint8_t character = platform::bios::typedCharacter(
            static_cast<uint8_t>(code.keys[i] >> 8), modifiers, layout);
        // A zero means the key types nothing on this layout; storing it would lose the typed
        // character.
        if (character != 0) variant[i] = static_cast<char>(character);
    }
}

// An empty code is refused before any hashing, and a failed sodium_init counts as no match.
bool matches(const char* storedHash, const char* text, int length) {
    return length > 0 && sodium_init() >= 0 &&
           crypto_pwhash_str_verify(storedHash, text, static_cast<unsigned long long>(length)) == 0;
}

void noteWrongCode(Attempts& attempts) {
    ++attempts.wrong;
    const int seconds = waitAfter(attempts.wrong);
    attempts.nextTryMs = platform::machine::nowMs() + int64_t{seconds} * 1000;
    platform::machine::logEvent("teacher-code wrong %d wait %d", attempts.wrong, seconds);
}

// The position is taken before editLine, which moves count on when it adds a character. That keeps
// text, keys and capsLock parallel, as retyped relies on.
platform::dos::LineEdit typeKey(TypedCode* code, uint16_t key) {
    const int at = code->line.count;
    const platform::dos::LineEdit edit = platform::dos::editLine(&code->line, key);
    if (edit == platform::dos::LineEdit::ADDED) {
        code->keys[at] = key;
        code->capsLock[at] = (platform::bios::shiftState() & platform::bios::SHIFT_CAPS_LOCK) != 0;
    }
    return edit;
}

// Tries the text as typed, then its readings on both layouts with Caps Lock off and on. However
// many readings fail, one Enter counts as one wrong code.
bool checkCode(Attempts& attempts, const char* storedHash, TypedCode* code) {
    bool right = matches(storedHash, code->text, code->line.count);
    char tried[4][CODE_INPUT_MAX] = {};
    int triedCount = 0;
    for (platform::bios::Layout layout :
         {platform::bios::Layout::LATIN, platform::bios::Layout::CYRILLIC})
        for (bool capsLock : {false, true}) {
            // triedCount moves on only for a new reading, so a repeated one is overwritten by the
            // next.
            char* variant = tried[triedCount];
            retyped(*code, layout, capsLock, variant);
            bool fresh =
                std::memcmp(variant, code->text, static_cast<size_t>(code->line.count)) != 0;
            for (int i = 0; i < triedCount && fresh; ++i)
                fresh = std::memcmp(variant, tried[i], static_cast<size_t>(code->line.count)) != 0;
            // Password hashing is slow by design, so a reading equal to the typed text or to an
            // earlier one is not verified again.
            if (!fresh) continue;
            ++triedCount;
            right = right || matches(storedHash, variant, code->line.count);
        }
    // The readings may hold the code itself; unlike a plain memset, sodium_memzero is not
    // optimized away.
    sodium_memzero(tried, sizeof tried);
    if (!right) {
        noteWrongCode(attempts);
        return false;
    }
    attempts = Attempts{};
    return true;
}

}  // namespace

CodeStep takeCodeKey(Attempts& attempts, const char* storedHash, TypedCode* code, uint16_t key) {
    // This comes before typeKey, so keys pressed during the wait leave no trace in the line. Esc
    // passes, so the entry can be given up at any time.
    if (secondsToNextTry(attempts) > 0 && key != platform::bios::KEY_ESC) return CodeStep::NONE;
    switch (typeKey(code, key)) {
        case platform::dos::LineEdit::ADDED:
        case platform::dos::LineEdit::ERASED:
            return CodeStep::CHANGED;
        case platform::dos::LineEdit::REFUSED:
            platform::bios::bell();
            return CodeStep::NONE;
        // Giving up ends in WRONG with the bell, but noteWrongCode is not called, so the wait does
        // not grow.
        case platform::dos::LineEdit::CLEARED:
            wipeTypedCode(code);
            break;
        case platform::dos::LineEdit::ENTERED: {
            const bool right = checkCode(attempts, storedHash, code);
            // Wiped after the check has read it, and on either result, so the next try starts from
            // an empty line.
            wipeTypedCode(code);
            if (right) return CodeStep::RIGHT;
            break;
        }
        case platform::dos::LineEdit::NONE:
            return CodeStep::NONE;
    }
    platform::bios::bell();
    return CodeStep::WRONG;
}

void wipeTypedCode(TypedCode* code) {
    sodium_memzero(code->text, sizeof code->text);
    sodium_memzero(code->keys, sizeof code->keys);
    code->line.count = 0;
}

int secondsToNextTry(const Attempts& attempts) {
    const int64_t leftMs = attempts.nextTryMs - platform::machine::nowMs();
    // Rounded up, so 0 means the wait is really over: 1 ms left gives 1 second, 1001 ms gives 2.
    return leftMs > 0 ? static_cast<int>((leftMs + 999) / 1000) : 0;
}

void codeStatus(const Attempts& attempts, char (&status)[CODE_STATUS_MAX + 1]) {
    if (const int seconds = secondsToNextTry(attempts); seconds > 0) {
        std::snprintf(status, sizeof status, "Следующая попытка через %d с"_cp866, seconds);
        return;
    }
    const bool capsLock = (platform::bios::shiftState() & platform::bios::SHIFT_CAPS_LOCK) != 0;
    std::snprintf(status, sizeof status, "%s%s",
                  platform::bios::typingLayout() == platform::bios::Layout::LATIN
                      ? "Раскладка: QWERTY (Lat)"_cp866
                      : "Раскладка: ЙЦУКЕН (Рус)"_cp866,
                  capsLock ? ", Caps Lock"_cp866 : "");
}

}  // namespace runner
