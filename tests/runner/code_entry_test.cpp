// The line beside the teacher's code: the layout of the last letter stored (or the one the
// window switched to) and Caps Lock.
#include "runner/code_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bios/keyboard.h"
#include "platform/charset/cp866.h"

namespace {

struct StatusCase {
    uint16_t lastKey;  // stored before the look, 0 for none
    uint8_t flags;
    const char* expected;  // UTF-8
};

TEST(CodeStatus, TellsTheLayoutOfTheLastLetterAndCapsLock) {
    const StatusCase cases[] = {
        {0, 0, "Раскладка: QWERTY (Lat)"},
        {0x1EE4, 0, "Раскладка: ЙЦУКЕН (Рус)"},  // ф
        {0x1EE4, platform::bios::SHIFT_CAPS_LOCK, "Раскладка: ЙЦУКЕН (Рус), Caps Lock"},
        {0x0231, platform::bios::SHIFT_CAPS_LOCK | platform::bios::SHIFT_LEFT,
         "Раскладка: ЙЦУКЕН (Рус), Caps Lock"},  // a digit keeps the layout
        {0x1E61, 0, "Раскладка: QWERTY (Lat)"},  // a
        {0x29F1, 0, "Раскладка: ЙЦУКЕН (Рус)"},  // ё
    };
    platform::bios::resetKeyboard();
    for (const StatusCase& test : cases) {
        if (test.lastKey != 0) platform::bios::storeKey(test.lastKey);
        platform::bios::setShiftFlags(test.flags);
        char status[runner::CODE_STATUS_MAX + 1];
        runner::codeStatus(runner::Attempts{}, status);
        EXPECT_EQ(platform::charset::toUtf8(status, std::char_traits<char>::length(status)),
                  test.expected)
            << std::hex << test.lastKey;
    }
    platform::bios::setTypingLayout(platform::bios::Layout::LATIN);  // the window's switch
    char status[runner::CODE_STATUS_MAX + 1];
    runner::codeStatus(runner::Attempts{}, status);
    EXPECT_EQ(platform::charset::toUtf8(status, std::char_traits<char>::length(status)),
              "Раскладка: QWERTY (Lat)");
    platform::bios::resetKeyboard();
}

}  // namespace
