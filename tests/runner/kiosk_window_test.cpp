// The kiosk in a real window with no window manager: with a TeacherCode the runner
// covers the screen from the start and keeps it covered (F11, Alt+Enter, Ctrl+Alt keys
// do nothing), and the close button or Alt+F4 asks for the code: a wrong one leaves it
// running, the right one ends it with exit code 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/window/xvfb.h"
#include "tests/platform/window/xvfb_close.h"
#include "tests/runner/runner_scenario.h"

namespace {

constexpr const char* WHOLE_ROOT = "0 0 1280 1024";  // xvfb.cpp's screen

// Waits a few seconds for the event log to hold text after from; where it ends, or npos.
size_t logShows(const std::string& log, const std::string& text, size_t from) {
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        size_t at = tests_support::readFile(log).find(text, from);
        if (at != std::string::npos) return at + text.size();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string::npos;
}

TEST(KioskWindow, FullScreenForGoodAndOnlyTheCodeCloses) {
    if (!tests_platform_window::haveTools({"Xvfb", "xdotool"}) ||
        !tests_platform_window::startDisplay())
        GTEST_SKIP() << "Xvfb or xdotool missing, or Xvfb did not start";
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(1));
    tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\nManyTask 1\r\n");
    ASSERT_EQ(tests_support::runCommand(folder, {"sh", "-c",
                                                 "printf 'secret\\nsecret\\n' | \"$0\" "
                                                 "--set-teacher-code",
                                                 QUIZRUN_PATH})
                  .exitCode,
              0);
    const std::string log = folder + "/events.log";
    pid_t runner = tests_platform_window::startProgram({QUIZRUN_PATH}, folder, {"QUIZ_LOG=" + log});
    const std::string window = tests_platform_window::findWindow("quizrun");
    ASSERT_FALSE(window.empty()) << "the runner's window did not appear";
    EXPECT_EQ(tests_platform_window::geometryBecomes(window, WHOLE_ROOT), WHOLE_ROOT);
    size_t at = logShows(log, "kiosk\n", 0);
    ASSERT_NE(at, std::string::npos);

    tests_platform_window::typeLines(
        "key F11\nkey alt+Return\nkey ctrl+alt+1\nkey ctrl+alt+Delete\n");
    EXPECT_EQ(tests_platform_window::geometryBecomes(window, WHOLE_ROOT), WHOLE_ROOT)
        << "the keys leave it";
    ASSERT_TRUE(tests_platform_window::requestClose(window));
    at = logShows(log, "key 0x011B\n", at);
    ASSERT_NE(at, std::string::npos) << "the close is taken as Esc\n"
                                     << tests_support::readFile(log);
    EXPECT_EQ(tests_support::readFile(log).find("key "), at - std::string("key 0x011B\n").size())
        << "no key before it reached the program\n"
        << tests_support::readFile(log);
    tests_platform_window::typeLines("type wrong\nkey Return\n");
    at = logShows(log, "bell\n", at);
    ASSERT_NE(at, std::string::npos) << "a wrong code rings the bell";
    int status = 0;
    EXPECT_EQ(waitpid(runner, &status, WNOHANG), 0) << "and the runner goes on";

    tests_platform_window::typeLines("key alt+F4\n");
    at = logShows(log, "key 0x011B\n", at);
    ASSERT_NE(at, std::string::npos) << "Alt+F4 asks as the close button does";
    tests_platform_window::typeLines("type secret\nkey Return\n");
    EXPECT_EQ(tests_platform_window::waitProgram(runner, 10), 0) << tests_support::readFile(log);
    tests_platform_window::stopDisplay();
}

}  // namespace
