// Console line input: echo, Backspace, Esc, the length limit with the bell, Enter,
// the masked form, and reads of the console handle.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios/keyboard.h"
#include "platform/bios/video.h"
#include "platform/dos/console.h"
#include "platform/dos/files.h"
#include "platform/vga/vga.h"

namespace {

// Feeds keys into the keyboard buffer, lets the console read them, and compares the returned bytes
// with the characters on the text screen. Keys are stored before the read starts, so a line with
// its Enter has to fit the buffer. SetUp empties the buffer and sets the text mode, so echo begins
// in row 0.
void typeKeys(std::initializer_list<uint16_t> codes) {
    for (uint16_t code : codes) ASSERT_TRUE(platform::bios::storeKey(code));
}

// Takes the characters straight from the text cells, without their colours. Blanks are kept, so an
// echo that was not wiped shows up behind the expected text.
std::string row(int index, int width) {
    std::string text;
    for (int column = 0; column < width; ++column) {
        text += static_cast<char>(
            platform::vga::textCells()[index * platform::vga::TEXT_COLUMNS + column].character);
    }
    return text;
}

class ConsoleTest : public testing::Test {
   protected:
    void SetUp() override {
        platform::bios::resetKeyboard();
        platform::bios::setVideoMode(platform::bios::MODE_TEXT);
    }
};

constexpr uint16_t KEY_A = 0x1E61, KEY_B = 0x3062, KEY_C = 0x2E63, KEY_D = 0x2064;
constexpr uint16_t KEY_CYRILLIC_YA = 0x2CEF;  // 'я' on the Russian layout

TEST_F(ConsoleTest, BackspaceAndEscEditTheLineAndItsEcho) {
    // Backspace and c turn "ab" into "ac", and Esc empties the line. The three Backspaces clear
    // what the next four keys left, so just the last a remains.
    typeKeys({KEY_A, KEY_B, platform::bios::KEY_BACKSPACE, KEY_C, platform::bios::KEY_ESC, KEY_D,
              platform::bios::KEY_LEFT, KEY_CYRILLIC_YA, 0x2E03 /* Ctrl-C */,
              platform::bios::KEY_BACKSPACE, platform::bios::KEY_BACKSPACE,
              platform::bios::KEY_BACKSPACE, KEY_A, platform::bios::KEY_ENTER});
    char line[10];
    EXPECT_EQ(platform::dos::readConsoleLine(line, 9), 1);
    EXPECT_STREQ(line, "a");
    EXPECT_EQ(row(0, 4), "a   ");
    // Starts away from the expected 0, so a call that stores nothing would be noticed.
    uint8_t cursorRow = 0, cursorColumn = 9;
    platform::bios::cursor(&cursorRow, &cursorColumn);
    EXPECT_EQ(cursorColumn, 0) << "Enter echoes a carriage return";
}

TEST_F(ConsoleTest, ControlCharactersAreNotTaken) {
    typeKeys({KEY_A, platform::bios::KEY_TAB, 0x2C1A /* Ctrl-Z */, 0x0E7F /* Ctrl-Backspace */,
              0x2207 /* Ctrl-G */, KEY_B, platform::bios::KEY_ENTER});
    char line[10];
    EXPECT_EQ(platform::dos::readConsoleLine(line, 9), 2);
    EXPECT_STREQ(line, "ab");
    EXPECT_EQ(row(0, 4), "ab  ");
}

TEST_F(ConsoleTest, CharactersPastTheLimitAreRefused) {
    // With a limit of 3, d and the second a are refused. Backspace then removes c, not a refused
    // key, and the freed place goes to 0xEF.
    typeKeys({KEY_A, KEY_B, KEY_C, KEY_D, KEY_A, platform::bios::KEY_BACKSPACE, KEY_CYRILLIC_YA,
              platform::bios::KEY_ENTER});
    char line[4];
    EXPECT_EQ(platform::dos::readConsoleLine(line, 3), 3);
    EXPECT_STREQ(line, "ab\xEF");
    EXPECT_EQ(row(0, 4), "ab\xEF ");
}

TEST_F(ConsoleTest, TheConsoleHandleHandsOutALineWithItsEndOverSeveralReads) {
    typeKeys({KEY_A, KEY_B, KEY_C, platform::bios::KEY_ENTER});
    char bytes[3] = {};
    EXPECT_EQ(platform::dos::read(platform::dos::HANDLE_STDIN, bytes, 3), 3);
    EXPECT_EQ(std::string(bytes, 3), "abc");
    // The line is 5 bytes with its CR LF; the 2 that did not fit the first read were kept for this
    // one.
    EXPECT_EQ(platform::dos::read(platform::dos::HANDLE_STDIN, bytes, 3), 2);
    EXPECT_EQ(std::string(bytes, 2), "\r\n");
}

TEST_F(ConsoleTest, OutputGoesThroughTheTeletype) {
    EXPECT_EQ(platform::dos::printConsole("%s %d\r\n", "\x8D\xAE\xAC\xA5\xE0", 42), 10);
    EXPECT_EQ(platform::dos::write(platform::dos::HANDLE_STDOUT, "\xC9\xCD\xBB", 3), 3);
    EXPECT_EQ(row(0, 8), "\x8D\xAE\xAC\xA5\xE0 42");
    EXPECT_EQ(row(1, 3), "\xC9\xCD\xBB");
    // Returns 4, the characters of the text, though each LF is sent as two. Without the added CR,
    // 0xBA would land in column 3.
    EXPECT_EQ(platform::dos::printConsoleText("\n%c\n!", '\xBA'), 4);  // LF as CR LF
    EXPECT_EQ(row(2, 2), "\xBA ");
    EXPECT_EQ(row(3, 2), "! ");
}

}  // namespace
