// The probe in a real window under Xvfb reads the BIOS codes of the keys xdotool types;
// the keys that switch full screen and the keyboard layout reach it as no key.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

class WindowKeys : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        if (tests_platform_window::haveTools({"Xvfb", "xdotool", "setxkbmap"}))
            displayUp = tests_platform_window::startDisplay();
    }
    static void TearDownTestSuite() { tests_platform_window::stopDisplay(); }

    void SetUp() override {
        if (!displayUp) GTEST_SKIP() << "Xvfb, xdotool or setxkbmap missing, or Xvfb did not start";
        folder = tests_support::makeFolder(
            testing::UnitTest::GetInstance()->current_test_info()->name());
        probe = tests_platform_window::startProgram({WINDOW_PROBE, "keys", folder + "/keys.txt"},
                                                    folder);
        window = tests_platform_window::findWindow("window_probe");
        ASSERT_FALSE(window.empty()) << "the probe's window did not appear";
    }

    void TearDown() override {
        if (probe > 0) tests_platform_window::waitProgram(probe, 1);
    }

    void type(const std::string& xdotoolArgs) {
        tests_platform_window::runOn("xdotool " + xdotoolArgs);
    }

    // The codes and shift states read, once the probe has read Esc and ended.
    std::string keysRead() {
        type("key Escape");
        EXPECT_EQ(tests_platform_window::waitProgram(probe, 10), 0)
            << "the probe did not end on Esc";
        probe = 0;
        return tests_support::readFile(folder + "/keys.txt");
    }

    // Waits until the probe has read count keys: a shift key pressed before it reads the
    // keys typed earlier would show in their shift states.
    void waitForKeys(size_t count) {
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            std::string keys = tests_support::readFile(folder + "/keys.txt");
            if (static_cast<size_t>(std::count(keys.begin(), keys.end(), '\n')) >= count) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The window's title reads as expected within a few seconds.
    void expectTitle(const std::string& expected) {
        std::string shown;
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            shown = tests_platform_window::runOn("xdotool getwindowname " + window);
            if (shown == expected + "\n") break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(shown, expected + "\n");
    }

    static bool displayUp;
    std::string folder;
    pid_t probe = 0;
    std::string window;
};

bool WindowKeys::displayUp = false;

TEST_F(WindowKeys, GiveTheBiosCodesAndRightCtrlSwitchesToCyrillic) {
    tests_platform_window::runOn("setxkbmap -layout us");
    // A shift key is let go only once the probe has read the keys typed with it, since
    // it reads the shift state after each key.
    type("key Return KP_Enter Left Right Up Down Home End Prior Next keydown ctrl key Prior Next");
    waitForKeys(12);
    type(
        "keyup ctrl key KP_Add KP_Subtract KP_Multiply Insert Delete BackSpace Tab F1 F10 space "
        "keydown shift key space");
    waitForKeys(23);
    type("key q");
    waitForKeys(24);
    type("keyup shift type uiz");
    expectTitle("window_probe [Lat]");
    waitForKeys(27);
    type("key Control_R");
    expectTitle("window_probe [Рус]");
    type("type ghbdtn");
    waitForKeys(33);
    type("key Control_R");
    expectTitle("window_probe [Lat]");
    type("key F11 alt+Return F11 alt+KP_Enter");  // full screen on and off: no key
    EXPECT_EQ(keysRead(),
              "0x1C0D 0x00\n0x1C0D 0x00\n0x4B00 0x00\n0x4D00 0x00\n0x4800 0x00\n0x5000 0x00\n"
              "0x4700 0x00\n0x4F00 0x00\n0x4900 0x00\n0x5100 0x00\n0x8400 0x04\n0x7600 0x04\n"
              "0x4E2B 0x00\n0x4A2D 0x00\n0x372A 0x00\n0x5200 0x00\n0x5300 0x00\n0x0E08 0x00\n"
              "0x0F09 0x00\n0x3B00 0x00\n0x4400 0x00\n0x3920 0x00\n0x3920 0x02\n"
              "0x1051 0x02\n0x1675 0x00\n0x1769 0x00\n0x2C7A 0x00\n"               // Quiz
              "0x22AF 0x00\n0x23E0 0x00\n0x30A8 0x00\n0x20A2 0x00\n0x14A5 0x00\n"  // привет
              "0x31E2 0x00\n0x011B 0x00\n");
}

// The title tells the desktop's layout too, once a letter of it is typed.
TEST_F(WindowKeys, TakeCyrillicFromTheDesktopsRussianLayoutWithThePhysicalKeysScanCodes) {
    tests_platform_window::runOn("setxkbmap -layout us,ru");
    type("type --delay 50 Мир");
    expectTitle("window_probe [Рус]");
    tests_platform_window::runOn("setxkbmap -layout us");
    type("type a");
    expectTitle("window_probe [Lat]");
    EXPECT_EQ(keysRead(), "0x2F8C 0x02\n0x30A8 0x00\n0x23E0 0x00\n0x1E61 0x00\n0x011B 0x00\n");
}

}  // namespace
