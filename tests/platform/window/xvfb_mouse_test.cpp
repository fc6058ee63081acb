// The window's mouse reaches the mouse service in pixels of the emulated screen, at any
// window size, through the black bars and in full screen: xdotool clicks at the window
// point that shows a screen pixel, and the probe reads that pixel's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 350;  // the probe's graphics mode

struct Size {
    int width;
    int height;
};

// The 4:3 picture of a window of that size, worked out here: as wide as the window
// with bars above and below, or as high with bars at the sides.
struct Picture {
    int x, y, width, height;
};
Picture pictureIn(Size window) {
    const bool wide = window.width * 3 > window.height * 4;
    const int width = wide ? window.height * 4 / 3 : window.width;
    const int height = wide ? window.height : window.width * 3 / 4;
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

// The window point in the middle of screen pixel (x, y).
std::string windowPointOf(const Picture& picture, int x, int y) {
    const int wx = picture.x + (2 * x + 1) * picture.width / (2 * SCREEN_WIDTH);
    const int wy = picture.y + (2 * y + 1) * picture.height / (2 * SCREEN_HEIGHT);
    return std::to_string(wx) + " " + std::to_string(wy);
}

class WindowMouse : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        if (tests_platform_window::haveTools({"Xvfb", "xdotool"}))
            displayUp = tests_platform_window::startDisplay();
    }
    static void TearDownTestSuite() { tests_platform_window::stopDisplay(); }

    void SetUp() override {
        if (!displayUp) GTEST_SKIP() << "Xvfb or xdotool missing, or Xvfb did not start";
        folder = tests_support::makeFolder(
            testing::UnitTest::GetInstance()->current_test_info()->name());
        probe = tests_platform_window::startProgram({WINDOW_PROBE, "mouse", folder + "/mouse.txt"},
                                                    folder);
        window = tests_platform_window::findWindow("window_probe");
        ASSERT_FALSE(window.empty()) << "the probe's window did not appear";
    }

    // The lines the probe wrote once it has count of them, within a few seconds, in
    // sorted order: a press and its release that come between two of the probe's looks
    // may be written either way round.
    std::string recorded(size_t count) {
        std::string lines;
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            lines = tests_support::readFile(folder + "/mouse.txt");
            if (static_cast<size_t>(std::count(lines.begin(), lines.end(), '\n')) >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return sorted(lines);
    }
    static std::string sorted(const std::string& lines) {
        std::vector<std::string> each;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) each.push_back(line + "\n");
        std::sort(each.begin(), each.end());
        std::string all;
        for (const std::string& line : each) all += line;
        return all;
    }

    void end() {
        tests_platform_window::runOn("xdotool key Escape");
        EXPECT_EQ(tests_platform_window::waitProgram(probe, 10), 0);
    }

    static bool displayUp;
    std::string folder;
    pid_t probe = 0;
    std::string window;
};

bool WindowMouse::displayUp = false;

TEST_F(WindowMouse, AClickAtAnyWindowSizeIsThePixelItShows) {
    std::string expected;
    size_t lines = 0;
    for (Size size : {Size{640, 480}, Size{1000, 500}, Size{500, 700}}) {
        const std::string geometry = std::to_string(size.width) + " " + std::to_string(size.height);
        tests_platform_window::runOn("xdotool windowsize " + window + " " + geometry);
        const std::string shown =
            tests_platform_window::sizeBecomes(window, size.width, size.height);
        ASSERT_TRUE(shown.ends_with(" " + geometry))
            << "the window did not take the size: " << shown;
        const Picture picture = pictureIn(size);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{321, 173}, std::pair{639, 349}}) {
            tests_platform_window::runOn("xdotool mousemove --window " + window + " " +
                                         windowPointOf(picture, x, y) + " click 1");
            expected += "press 0 " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                        "release 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
            lines += 2;
            ASSERT_EQ(recorded(lines), sorted(expected)) << geometry;
        }
    }
    // A click on the black bar above the 500 x 375 picture of the last window is the
    // nearest pixel of the screen's top row; the right button counts apart.
    tests_platform_window::runOn("xdotool mousemove --window " + window + " 250 10 click 3");
    expected += "press 1 320 0\nrelease 1 320 0\n";
    EXPECT_EQ(recorded(lines + 2), sorted(expected));
    end();
}

TEST_F(WindowMouse, InFullScreenTheWholeDisplayIsTheWindow) {
    tests_platform_window::runOn("xdotool key F11");
    ASSERT_EQ(tests_platform_window::geometryBecomes(window, "0 0 1280 1024"), "0 0 1280 1024");
    const Picture picture = pictureIn({1280, 1024});
    tests_platform_window::runOn("xdotool mousemove " + windowPointOf(picture, 100, 300) +
                                 " mousedown 1 mousemove " + windowPointOf(picture, 500, 20) +
                                 " mouseup 1");
    EXPECT_EQ(recorded(2), "press 0 100 300\nrelease 0 500 20\n");
    end();
}

}  // namespace
