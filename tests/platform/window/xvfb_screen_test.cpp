// The window shows the same screen as the headless snapshot, stretched to 4:3 between
// black bars after the window was resized, and again after part of the screen changed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

constexpr int WINDOW_WIDTH = 1000;
constexpr int WINDOW_HEIGHT = 600;
// 600 rows need 600 * 4 / 3 = 800 columns, and (1000 - 800) / 2 leaves 100 for each bar. Both
// values must be changed along with the window size.
constexpr int MONITOR_X = 100;  // 800 x 600 at 4:3, centred
constexpr int MONITOR_WIDTH = 800;

// Pixels of the snapshot that differ from the window at their centre, scaled up.
int mismatches(const tests_support::Image& snap, const tests_support::Image& shot) {
    int count = 0;
    for (int y = 0; y < snap.height; ++y)
        for (int x = 0; x < snap.width; ++x) {
            // (2x + 1) / (2 * width) is the pixel's centre as a share of the width; multiplying
            // first keeps integer division from losing it. For a snapshot 640 wide, x = 0 gives
            // column 100 and x = 639 gives 100 + 799 = 899, the last column before the right bar.
            int windowX = MONITOR_X + (2 * x + 1) * MONITOR_WIDTH / (2 * snap.width);
            int windowY = (2 * y + 1) * WINDOW_HEIGHT / (2 * snap.height);
            count += snap.at(x, y) != shot.at(windowX, windowY);
        }
    return count;
}

bool barsAreBlack(const tests_support::Image& shot) {
    // Looks at the outer and inner edge columns of both bars, 0, 99, 900 and 999, on every seventh
    // row.
    for (int y = 0; y < WINDOW_HEIGHT; y += 7)
        for (int x : {0, MONITOR_X - 1, MONITOR_X + MONITOR_WIDTH, WINDOW_WIDTH - 1})
            if (shot.at(x, y) != 0) return false;
    return true;
}

class WindowScreen : public testing::TestWithParam<const char*> {
   protected:
    static void SetUpTestSuite() {
        if (tests_platform_window::haveTools({"Xvfb", "xdotool", "import"}))
            displayUp = tests_platform_window::startDisplay();
    }
    static void TearDownTestSuite() { tests_platform_window::stopDisplay(); }
    static bool displayUp;
};

bool WindowScreen::displayUp = false;

// Screenshots of the window until one matches the snapshot at every pixel, for a few seconds.
int showsSnapshot(const std::string& window, const std::string& folder, const char* snapName) {
    tests_support::Image snap = tests_support::readPng(folder + "/" + snapName);
    if (snap.width == 0) return -1;
    // Stays -1 when no screenshot of the right size comes, so a window never captured does not
    // pass for a match.
    int differ = -1;
    auto start = std::chrono::steady_clock::now();
    while (differ != 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        tests_platform_window::runOn("import -window " + window + " " + folder + "/shot.png");
        tests_support::Image shot = tests_support::readPng(folder + "/shot.png");
        // A screenshot taken before the resize has another size and is passed over. A bar that is
        // not black counts as every pixel wrong, so the loop tries again.
        if (shot.width == WINDOW_WIDTH && shot.height == WINDOW_HEIGHT)
            differ = barsAreBlack(shot) ? mismatches(snap, shot) : snap.width * snap.height;
    }
    return differ;
}

TEST_P(WindowScreen, MatchesTheHeadlessSnapshotScaledToFourByThree) {
    if (!displayUp) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing, or Xvfb did not start";
    // The mode in the name keeps the files of the graphics and text runs apart.
    std::string folder = tests_support::makeFolder(std::string("screen-") + GetParam());
    // The headless run comes first: it leaves before.png and after.png in the folder as the
    // pictures to compare with.
    tests_support::Outcome headless =
        tests_support::run({.program = WINDOW_PROBE,
                            .folder = folder,
                            .script = "snap before.png\nkey Space\nsnap after.png\nkey Esc\n",
                            .args = {GetParam()},
                            .env = {}});
    ASSERT_EQ(headless.exitCode, 0) << headless.errors;

    pid_t probe = tests_platform_window::startProgram({WINDOW_PROBE, GetParam()}, folder);
    std::string window = tests_platform_window::findWindow("window_probe");
    ASSERT_FALSE(window.empty()) << "the probe's window did not appear";
    tests_platform_window::runOn("xdotool windowsize " + window + " " +
                                 std::to_string(WINDOW_WIDTH) + " " +
                                 std::to_string(WINDOW_HEIGHT));
    // Space is sent only after this wait, so that the change comes to a window already drawn.
    EXPECT_EQ(showsSnapshot(window, folder, "before.png"), 0) << "pixels differ before the change";
    tests_platform_window::runOn("xdotool key space");
    EXPECT_EQ(showsSnapshot(window, folder, "after.png"), 0) << "pixels differ after the change";
    tests_platform_window::runOn("xdotool key Escape");
    EXPECT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
}

// Each value is the probe's mode argument, in the headless run and in the window alike.
INSTANTIATE_TEST_SUITE_P(Modes, WindowScreen, testing::Values("graphics", "text"));

}  // namespace
