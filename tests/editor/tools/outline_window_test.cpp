// The outline round a selected frame is on the screen in every frame the window shows
// while it marches: screenshots of a real window taken at random moments all find it.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "tests/editor/tools/outline_classroom.h"
#include "tests/platform/window/xvfb.h"
#include "tests/support/scenario.h"

namespace {

using tests_editor_tools::Frame;

constexpr int SAMPLES = 40;

// The share of the frame's edge pixels that are not black in a screenshot of the
// window, which shows the 640 x 480 screen at 4:3 in the middle.
double litShare(const tests_support::Image& shot, const Frame& f) {
    int monitorWidth = std::min(shot.width, shot.height * 4 / 3);
    int monitorHeight = monitorWidth * 3 / 4;
    int left = (shot.width - monitorWidth) / 2, top = (shot.height - monitorHeight) / 2;
    auto lit = [&](int x, int y) {
        int windowX = left + (2 * x + 1) * monitorWidth / (2 * 640);
        int windowY = top + (2 * y + 1) * monitorHeight / (2 * 480);
        return shot.at(windowX, windowY) != 0;
    };
    return tests_editor_tools::litEdgeShare(f, lit);
}

TEST(OutlineWindow, TheOutlineRoundASelectedFrameIsInEveryShownFrame) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool", "import"}) ||
        !tests_platform_window::startDisplay())
        GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing, or Xvfb did not start";
    std::string folder = tests_support::makeFolder("outline-window");
    tests_editor_tools::make(folder);
    pid_t editor = tests_platform_window::startProgram({QUIZSMTH_PATH}, folder);
    std::string window = tests_platform_window::findWindow("quizsmth");
    ASSERT_FALSE(window.empty()) << "the editor's window did not appear";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tests_platform_window::typeLines(tests_editor_tools::EDITOR_KEYS);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::mt19937 random(15);
    int missing = 0;
    double least = 1;
    for (int i = 0; i < SAMPLES; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 60));
        tests_platform_window::runOn("import -window " + window + " " + folder + "/shot.png");
        tests_support::Image shot = tests_support::readPng(folder + "/shot.png");
        ASSERT_GT(shot.width, 0) << "no screenshot";
        double share = litShare(shot, tests_editor_tools::FRAMES[0]);
        least = std::min(least, share);
        missing += share < 0.25;
    }
    EXPECT_EQ(missing, 0) << "of " << SAMPLES << " screenshots; the least lit showed " << least
                          << " of the outline";
    tests_platform_window::waitProgram(editor, 0);
    tests_platform_window::stopDisplay();
}

}  // namespace
