// The key script reader: commands, key names, typed text on both layouts, comments,
// signals, and the line and reason of the first bad line.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "platform/bios/keyboard.h"
#include "platform/headless/script.h"

namespace {

using platform::headless::ItemKind;

// A failed parse only records a failure here and the items collected so far still come back, so
// callers must assert the count before they index into the result.
std::vector<platform::headless::ScriptItem> parsed(const std::string& text) {
    std::vector<platform::headless::ScriptItem> items;
    std::string error;
    EXPECT_TRUE(platform::headless::parseScript(text, &items, &error)) << error;
    return items;
}

// The counterpart of parsed(): the script must fail, and the items are dropped because only the
// message matters. If a script is accepted by mistake, the failure prints its text.
std::string refusal(const std::string& text) {
    std::vector<platform::headless::ScriptItem> items;
    std::string error;
    EXPECT_FALSE(platform::headless::parseScript(text, &items, &error)) << text;
    return error;
}

TEST(Script, CommandsBecomeItemsInOrder) {
    auto items = parsed(
        "# a comment\r\n"
        "key Esc F10 Ctrl+PgDn Grey* 0x1e61  # keys\n"
        "\n"
        "ahead enter Shift+Space\n"
        "wait 1.25\n"
        "snap shots/first.png\n"
        "screen text.txt\n"
        "signal HUP\nsignal INT\nsignal TERM\nkill\n");
    // Five items from key, two from ahead, one each from wait, snap and screen, and four signals
    // make 14. The comment line and the blank line add nothing. A wrong count ends the test here,
    // before the fixed indices below.
    ASSERT_EQ(items.size(), 14u);
    const uint16_t codes[] = {platform::bios::KEY_ESC,       0x4400, platform::bios::KEY_CTRL_PGDN,
                              platform::bios::KEY_GREY_STAR, 0x1E61, platform::bios::KEY_ENTER,
                              platform::bios::KEY_SPACE};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i].kind, i < 5 ? ItemKind::KEY : ItemKind::AHEAD) << i;
        EXPECT_EQ(items[i].key.code, codes[i]) << i;
    }
    // Shift does not alter the code of Space, it travels in shiftFlags, whereas Ctrl+PgDn is
    // checked above by a code of its own.
    EXPECT_EQ(items[6].key.shiftFlags, platform::bios::SHIFT_LEFT);
    EXPECT_EQ(items[7].kind, ItemKind::WAIT);
    // Seconds become microseconds: 1.25 * 1,000,000.
    EXPECT_EQ(items[7].waitUs, 1250000);
    EXPECT_EQ(items[8].kind, ItemKind::SNAP);
    EXPECT_EQ(items[8].path, "shots/first.png");
    EXPECT_EQ(items[9].kind, ItemKind::SCREEN);
    // kill has no item kind of its own: it arrives as a SIGNAL item carrying SIGKILL, after the
    // three that signal names.
    const int signals[] = {SIGHUP, SIGINT, SIGTERM, SIGKILL};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[10 + i].kind, ItemKind::SIGNAL) << i;
        EXPECT_EQ(items[10 + i].signal, signals[i]) << i;
    }
}

TEST(Script, TypedTextGivesTheKeysOfEachLayout) {
    // Everything after "type " is text, a '#' and trailing blanks included.
    auto items = parsed("type Aя1!#Ё№ \nahead-type й\n");
    // The low byte is the CP866 character and the high byte the key's scan code, so 1 and ! share
    // 0x02 and differ below it. The eighth code, 0x3920, is the trailing blank.
    const uint16_t codes[] = {0x1E41, 0x2CEF, 0x0231, 0x0221, 0x0423,
                              0x29F0, 0x00FC, 0x3920, 0x10A9};
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].key.code, codes[i]) << i;
        EXPECT_EQ(items[i].kind, i < 8 ? ItemKind::KEY : ItemKind::AHEAD) << i;
    }
}

TEST(Script, TheFirstBadLineIsReportedWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"key Esc\npress Enter\n", "line 2: unknown command press"},
        {"\n\nkey Enter Escape\n", "line 3: unknown key name Escape"},
        {"key F11\n", "line 1: unknown key name F11"},
        {"key 0x12345\n", "line 1: unknown key name 0x12345"},
        {"key\n", "line 1: no key named"},
        {"wait soon\n", "line 1: wait needs a number of seconds"},
        {"wait -1\n", "line 1: wait needs a number of seconds"},
        {"snap\n", "line 1: a file name is needed"},
        {"type €\n", "line 1: a character CP866 does not have"},
        {"type \xFF\n", "line 1: the text is not UTF-8"},
        {"kill now\n", "line 1: kill takes nothing after it"},
        {"signal\n", "line 1: signal needs HUP, INT or TERM"},
        {"signal KILL\n", "line 1: signal needs HUP, INT or TERM"},
        {"signal hup\n", "line 1: signal needs HUP, INT or TERM"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.script), c.error) << c.script;
}

}  // namespace
