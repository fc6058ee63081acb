// Full screen fills the display with no window manager running, as in a kiosk session:
// from the start with QUIZ_FULLSCREEN=1, and from F11 or Alt+Enter, also after a resize;
// the same keys give the window back its size.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

class WindowFullScreen : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        if (tests_platform_window::haveTools({"Xvfb", "xdotool"}))
            displayUp = tests_platform_window::startDisplay();
    }
    static void TearDownTestSuite() { tests_platform_window::stopDisplay(); }

    // Called by each test in place of a SetUp, because the environment differs from test to test;
    // the window's id is kept for the later commands.
    void start(const std::vector<std::string>& env) {
        if (!displayUp) GTEST_SKIP() << "Xvfb or xdotool missing, or Xvfb did not start";
        std::string folder = tests_support::makeFolder(
            testing::UnitTest::GetInstance()->current_test_info()->name());
        probe = tests_platform_window::startProgram({WINDOW_PROBE, "graphics"}, folder, env);
        window = tests_platform_window::findWindow("window_probe");
        ASSERT_FALSE(window.empty()) << "the probe's window did not appear";
    }
    void TearDown() override {
        // probe is still 0 when start launched nothing, so there is nothing to end.
        if (probe <= 0) return;
        // Esc ends the probe; its exit code is checked too, so a failure while closing down fails
        // the test.
        tests_platform_window::runOn("xdotool key Escape");
        EXPECT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
    }

    std::string geometryBecomes(const std::string& expected) {
        return tests_platform_window::geometryBecomes(window, expected);
    }

    static constexpr const char* WHOLE_ROOT = "0 0 1280 1024";  // xvfb.cpp's screen
    static bool displayUp;
    pid_t probe = 0;
    std::string window;
};

bool WindowFullScreen::displayUp = false;

TEST_F(WindowFullScreen, FromTheStartCoversTheWholeRoot) {
    start({"QUIZ_FULLSCREEN=1"});
    EXPECT_EQ(geometryBecomes(WHOLE_ROOT), WHOLE_ROOT);
}

TEST_F(WindowFullScreen, TheKeysCoverTheRootAndGiveTheWindowBackAlsoAfterAResize) {
    start({});
    // The window fills the width, and (1024 - 960) / 2 leaves 32 rows above it. Waiting here also
    // keeps F11 from being sent before the window has settled.
    const std::string windowed = geometryBecomes("0 32 1280 960");  // centred at twice 640 x 480
    EXPECT_EQ(windowed, "0 32 1280 960");
    tests_platform_window::runOn("xdotool key F11");
    EXPECT_EQ(geometryBecomes(WHOLE_ROOT), WHOLE_ROOT) << "after F11";
    tests_platform_window::runOn("xdotool key F11");
    // Compared with the geometry read at the start, not with a fixed text.
    EXPECT_EQ(geometryBecomes(windowed), windowed) << "after F11 again";
    // A size unlike the first one shows that leaving full screen gives back the latest size rather
    // than the starting one. The corner is expected to stay at 0 32, since only the size is asked
    // to change.
    tests_platform_window::runOn("xdotool windowsize " + window + " 700 500");
    EXPECT_EQ(geometryBecomes("0 32 700 500"), "0 32 700 500") << "after the resize";
    tests_platform_window::runOn("xdotool key alt+Return");
    EXPECT_EQ(geometryBecomes(WHOLE_ROOT), WHOLE_ROOT) << "after Alt+Enter";
    tests_platform_window::runOn("xdotool key alt+Return");
    EXPECT_EQ(geometryBecomes("0 32 700 500"), "0 32 700 500") << "after Alt+Enter again";
}

}  // namespace
