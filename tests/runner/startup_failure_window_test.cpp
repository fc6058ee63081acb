// In a real window under Xvfb, a start-up that cannot go on leaves its message on the
// screen: a second later the window still shows what the headless run's snapshot
// shows, and a key then ends the runner with exit code 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/window/xvfb.h"
#include "tests/runner/runner_scenario.h"

namespace {

// Pixels of the snapshot that differ from the window's screenshot, which shows the
// screen at 4:3 in its middle, each taken at the centre of its place.
int mismatches(const tests_support::Image& snap, const tests_support::Image& shot) {
    const int monitorWidth = std::min(shot.width, shot.height * 4 / 3);
    const int monitorHeight = monitorWidth * 3 / 4;
    const int left = (shot.width - monitorWidth) / 2, top = (shot.height - monitorHeight) / 2;
    int count = 0;
    for (int y = 0; y < snap.height; ++y)
        for (int x = 0; x < snap.width; ++x) {
            const int windowX = left + (2 * x + 1) * monitorWidth / (2 * snap.width);
            const int windowY = top + (2 * y + 1) * monitorHeight / (2 * snap.height);
            count += snap.at(x, y) != shot.at(windowX, windowY);
        }
    return count;
}

TEST(StartUpFailureWindow, TheMessageStaysOnTheScreenUntilAKey) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool", "import"}) ||
        !tests_platform_window::startDisplay())
        GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing, or Xvfb did not start";
    const std::string folder = tests_runner::testFolder();  // no QUIZCONF in it
    tests_support::Outcome headless =
        tests_runner::runQuizrun(folder, "snap held.png\nkey Enter\n");
    ASSERT_EQ(headless.exitCode, 10) << headless.errors;
    const tests_support::Image snap = tests_support::readPng(folder + "/held.png");
    ASSERT_GT(snap.width, 0);

    pid_t runner = tests_platform_window::startProgram({QUIZRUN_PATH}, folder);
    const std::string window = tests_platform_window::findWindow("quizrun");
    ASSERT_FALSE(window.empty()) << "the runner's window did not appear";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int differ = -1;
    for (auto start = std::chrono::steady_clock::now();
         differ != 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5);
         std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
        tests_platform_window::runOn("import -window " + window + " " + folder + "/shot.png");
        const tests_support::Image shot = tests_support::readPng(folder + "/shot.png");
        if (shot.width > 0) differ = mismatches(snap, shot);
    }
    EXPECT_EQ(differ, 0) << "the window does not show the message";
    tests_platform_window::runOn("xdotool key Return");
    EXPECT_EQ(tests_platform_window::waitProgram(runner, 10), 10);
    tests_platform_window::stopDisplay();
}

}  // namespace
