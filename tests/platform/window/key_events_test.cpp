/*
 * Sends made-up desktop key events through the queue and checks the key codes, shift flags and
 * layout that result on the BIOS side. Tests queue events with their own time stamps, then call
 * processKeyEvents with the program's time to pass them on. Taking keys out of the BIOS buffer
 * plays the part of the program reading them, which in turn decides how long a shift is held. The
 * layout outlives a test, so the fixture puts it back at the end.
 */
#include "platform/window/key_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bios/keyboard.h"

namespace platform::window {
namespace {

// Feeds desktop events as SDL delivers them and reads back what reached the BIOS.
class KeyEvents : public testing::Test {
   protected:
    void SetUp() override { platform::bios::resetKeyboard(); }

    // A tap toggles the layout, so it is sent only when Cyrillic is on. The shift release is
    // stamped a second late so that it is not held back, and the BIOS keyboard is reset last,
    // after those events have gone through.
    void TearDown() override {
        if (keyboardLayout() == platform::bios::Layout::CYRILLIC) tapRightCtrl();
        key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, 0, clockMs + 1000);
        processKeyEvents(nowMs += 1000);
        platform::bios::resetKeyboard();
    }

    // Without a time stamp the event comes 1 ms after the last one, as in a chord sent by a
    // program. An explicit stamp does not move clockMs.
    void key(SDL_EventType type, SDL_Scancode scancode, uint16_t mod, uint32_t timestamp = 0) {
        SDL_Event event{};
        event.key.type = type;
        event.key.timestamp = timestamp != 0 ? timestamp : ++clockMs;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        queueKeyEvent(event);
    }

    // One text event may carry several characters. The copy is cut to the event's buffer and stays
    // terminated.
    void text(const char* utf8) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        event.text.timestamp = ++clockMs;
        SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
        queueKeyEvent(event);
    }

    // A key typed a while after the last event.
    void press(SDL_Scancode scancode, const char* typed, uint16_t mod = 0) {
        clockMs += 100;
        key(SDL_KEYDOWN, scancode, mod);
        // Text follows its key press and comes before the release, the order in which SDL reports
        // a typed character.
        if (typed != nullptr) text(typed);
        key(SDL_KEYUP, scancode, mod);
    }

    // Press and release with no other key between them. It also runs processKeyEvents, so events
    // queued earlier go through as well.
    void tapRightCtrl() {
        clockMs += 100;
        key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL, KMOD_RCTRL);
        key(SDL_KEYUP, SDL_SCANCODE_RCTRL, 0);
        processKeyEvents(nowMs += 100);
    }

    // The keys in the buffer, oldest first, taken out.
    std::vector<uint16_t> stored() {
        // The buffer is a ring of words in the BIOS data area, empty when head equals tail.
        // Storing the new head is what removes the keys.
        std::vector<uint16_t> codes;
        uint16_t head = platform::bios::readDataWord(platform::bios::KB_HEAD);
        while (head != platform::bios::readDataWord(platform::bios::KB_TAIL)) {
            codes.push_back(platform::bios::readDataWord(head));
            head = head + 2 == platform::bios::KB_BUFFER_END ? platform::bios::KB_BUFFER_START
                                                             : head + 2;
        }
        platform::bios::writeDataWord(platform::bios::KB_HEAD, head);
        return codes;
    }

    // Two separate clocks: clockMs stamps the events, nowMs is the time passed to
    // processKeyEvents. Tests move them independently.
    uint32_t clockMs = 1000;
    uint64_t nowMs = 5000;
};

// The shift goes up 1 ms after the space, too soon for a program that looks at the flags after
// reading the key. The release therefore waits until the key is taken, and then a little longer:
// the shift is still down 30 ms after the first call that finds the buffer empty, and up after 60
// ms.
TEST_F(KeyEvents, ChordSentAtOnceKeepsItsShiftUntilTheProgramHasReadTheKey) {
    key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    press(SDL_SCANCODE_SPACE, " ", KMOD_LSHIFT);
    key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, 0);
    processKeyEvents(nowMs);
    // The low four bits are the held shift, Ctrl and Alt keys; the lock states above them are
    // masked off.
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS) & 0x0F,
              platform::bios::SHIFT_LEFT);
    processKeyEvents(nowMs += 500);  // the key still waits: so does the shift
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS) & 0x0F,
              platform::bios::SHIFT_LEFT);
    EXPECT_EQ(stored(), std::vector<uint16_t>{0x3920});
    processKeyEvents(nowMs += 1);
    processKeyEvents(nowMs += 30);
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS) & 0x0F,
              platform::bios::SHIFT_LEFT);
    processKeyEvents(nowMs += 30);
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS) & 0x0F, 0);
}

TEST_F(KeyEvents, ShiftReleasedLaterIsTakenAtOnce) {
    key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    press(SDL_SCANCODE_SPACE, " ", KMOD_LSHIFT);
    // 200 ms after the space rather than 1 ms, so the release goes through although the key is
    // still unread.
    key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, 0, clockMs + 200);
    processKeyEvents(nowMs);
    EXPECT_EQ(platform::bios::readDataByte(platform::bios::KB_FLAGS) & 0x0F, 0);
    EXPECT_EQ(stored(), std::vector<uint16_t>{0x3920});
}

TEST_F(KeyEvents, CharacterComesFromTheDesktopScanCodeFromTheKey) {
    press(SDL_SCANCODE_A, "ф");  // a Russian desktop layout
    press(SDL_SCANCODE_SEMICOLON, "Ж", KMOD_LSHIFT);
    press(SDL_SCANCODE_Q, nullptr);  // no text came: the US character
    press(SDL_SCANCODE_KP_PLUS, "+");
    press(SDL_SCANCODE_RETURN, nullptr);
    processKeyEvents(nowMs);
    // The high byte is the key's scan code, the low byte the character in CP866: 0x1EE4 is the A
    // key, 0x1E, with ф, 0xE4.
    EXPECT_EQ(stored(), (std::vector<uint16_t>{0x1EE4, 0x2786, 0x1071, 0x4E2B, 0x1C0D}));
}

TEST_F(KeyEvents, TextWithoutAKeyTakesTheKeyOfItsLayout) {
    text("Жу");
    press(SDL_SCANCODE_UNKNOWN, "k");  // a spare key the desktop mapped to a character
    processKeyEvents(nowMs);
    // The scan codes are found from the characters: Ж belongs to the semicolon key, 0x27, у to the
    // E key, 0x12, and k to its own, 0x25.
    EXPECT_EQ(stored(), (std::vector<uint16_t>{0x2786, 0x12E3, 0x256B}));
}

TEST_F(KeyEvents, RightCtrlAloneSwitchesToCyrillicAndBack) {
    tapRightCtrl();
    ASSERT_EQ(keyboardLayout(), platform::bios::Layout::CYRILLIC);
    press(SDL_SCANCODE_G, "g");
    press(SDL_SCANCODE_H, "H", KMOD_RSHIFT);
    press(SDL_SCANCODE_1, "1");
    processKeyEvents(nowMs);
    // Letters follow the key's place in the Russian layout, whatever Latin text the desktop sent:
    // G gives п, 0xAF, and shifted H gives Р, 0x90. The digit stays as it was.
    EXPECT_EQ(stored(), (std::vector<uint16_t>{0x22AF, 0x2390, 0x0231}));
    tapRightCtrl();
    EXPECT_EQ(keyboardLayout(), platform::bios::Layout::LATIN);
}

// The page key between press and release keeps this from counting as a tap, so the layout stays
// and the key arrives as Ctrl+PgUp, 0x8400.
TEST_F(KeyEvents, RightCtrlWithAnotherKeyIsCtrl) {
    key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL, KMOD_RCTRL);
    press(SDL_SCANCODE_PAGEUP, nullptr, KMOD_RCTRL);
    key(SDL_KEYUP, SDL_SCANCODE_RCTRL, 0, clockMs + 100);
    processKeyEvents(nowMs);
    EXPECT_EQ(keyboardLayout(), platform::bios::Layout::LATIN);
    EXPECT_EQ(stored(), std::vector<uint16_t>{0x8400});
}

TEST_F(KeyEvents, KeysWaitWhileInterruptsAreOff) {
    platform::bios::disableInterrupts();
    press(SDL_SCANCODE_ESCAPE, nullptr);
    processKeyEvents(nowMs);
    EXPECT_TRUE(stored().empty());
    platform::bios::enableInterrupts();
    // The key was kept, not dropped, by the call made with interrupts off; this one delivers it.
    processKeyEvents(nowMs += 1);
    EXPECT_EQ(stored(), std::vector<uint16_t>{0x011B});
}

}  // namespace
}  // namespace platform::window
