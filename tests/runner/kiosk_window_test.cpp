// The kiosk in a real window: with a TeacherCode the runner covers the screen from the
// start and keeps it covered, under no window manager and under ordinary ones, and only
// the right code (or a signal, as headless) ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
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

class KioskWindow : public testing::Test {
   protected:
    void SetUp() override {
        if (!tests_platform_window::haveTools({"Xvfb", "xdotool", "xwininfo"}) ||
            !tests_platform_window::startDisplay())
            GTEST_SKIP() << "Xvfb, xdotool or xwininfo missing, or Xvfb did not start";
        folder = tests_runner::testFolder();
        log = folder + "/events.log";
        tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(1));
        tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\nManyTask 1\r\n");
        ASSERT_EQ(tests_support::runCommand(folder, {"sh", "-c",
                                                     "printf 'secret\\nsecret\\n' | \"$0\" "
                                                     "--set-teacher-code",
                                                     QUIZRUN_PATH})
                      .exitCode,
                  0);
    }
    void TearDown() override {
        if (runner > 0) tests_platform_window::waitProgram(runner, 0);
        if (manager > 0) {
            kill(manager, SIGTERM);
            tests_platform_window::waitProgram(manager, 5);
        }
        tests_platform_window::stopDisplay();
    }

    // Starts the window manager at path, its files and talk kept in the test's folder, and
    // waits until it runs.
    void startManager(const std::string& path) {
        manager = tests_platform_window::startProgram(
            {"/bin/sh", "-c", "exec \"$0\" >manager.txt 2>&1", path}, folder,
            {"HOME=" + folder, "XDG_CACHE_HOME=" + folder, "XDG_CONFIG_HOME=" + folder});
        auto start = std::chrono::steady_clock::now();
        while (tests_platform_window::runOn("xprop -root _NET_SUPPORTING_WM_CHECK")
                   .find("window id") == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
                << path << " did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Starts the runner and waits for its kiosk over the whole screen.
    void startRunner() {
        runner = tests_platform_window::startProgram({QUIZRUN_PATH}, folder, {"QUIZ_LOG=" + log});
        window = tests_platform_window::findWindow("quizrun");
        ASSERT_FALSE(window.empty()) << "the runner's window did not appear";
        EXPECT_EQ(tests_platform_window::geometryBecomes(window, WHOLE_ROOT), WHOLE_ROOT);
        logAt = logShows(log, "kiosk\n", 0);
        ASSERT_NE(logAt, std::string::npos);
    }
    // "viewable focused X Y W H" once the window reads as held, or as it last read after a
    // few seconds.
    std::string held() {
        const std::string wanted = std::string("viewable focused ") + WHOLE_ROOT;
        std::string shown;
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            const bool viewable =
                tests_platform_window::runOn("xwininfo -id " + window).find("IsViewable") !=
                std::string::npos;
            const std::string focus = tests_platform_window::runOn("xdotool getwindowfocus");
            shown = std::string(viewable ? "viewable" : "unmapped") +
                    (focus.substr(0, focus.find('\n')) == window ? " focused " : " unfocused ") +
                    tests_platform_window::geometryBecomes(window, WHOLE_ROOT);
            if (shown == wanted) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return shown;
    }

    std::string folder;
    std::string log;
    std::string window;
    size_t logAt = 0;
    pid_t runner = 0;
    pid_t manager = 0;
};

TEST_F(KioskWindow, FullScreenForGoodAndOnlyTheCodeCloses) {
    startRunner();
    tests_platform_window::typeLines(
        "key F11\nkey alt+Return\nkey ctrl+alt+1\nkey ctrl+alt+Delete\n");
    EXPECT_EQ(tests_platform_window::geometryBecomes(window, WHOLE_ROOT), WHOLE_ROOT)
        << "the keys leave it";
    ASSERT_TRUE(tests_platform_window::requestClose(window));
    size_t at = logShows(log, "key 0x011B\n", logAt);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the wait for the next try

    tests_platform_window::typeLines("key alt+F4\n");
    at = logShows(log, "key 0x011B\n", at);
    ASSERT_NE(at, std::string::npos) << "Alt+F4 asks as the close button does";
    tests_platform_window::typeLines("type secret\nkey Return\n");
    EXPECT_EQ(tests_platform_window::waitProgram(runner, 10), 0) << tests_support::readFile(log);
}

// Under a window manager nothing a student can do takes the screen or the keyboard
// away: Alt+Tab and Alt+wheel reach no manager, and a window minimized, resized, moved,
// left on another desktop or taken out of full screen comes back at once; the keyboard is then
// still the runner's, where the code ends it.
class KioskUnderManager : public KioskWindow, public testing::WithParamInterface<const char*> {};

TEST_P(KioskUnderManager, NothingTakesTheScreenAway) {
    const std::string path = std::string("/usr/bin/") + GetParam();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed";
    startManager(path);
    startRunner();
    const std::string whole = std::string("viewable focused ") + WHOLE_ROOT;
    ASSERT_EQ(held(), whole);
    struct Step {
        const char* what;
        std::string xdotool;
    };
    for (const Step& step : {
             Step{"Alt+Tab", "key alt+Tab"},
             Step{"Shift+Alt+Tab", "key shift+alt+Tab"},
             Step{"Alt+wheel", "keydown alt click 4 click 4 click 5 keyup alt"},
             Step{"minimized", "windowminimize " + window},
             Step{"resized", "windowsize " + window + " 600 400"},
             Step{"moved", "windowmove " + window + " 100 100"},
             Step{"another desktop", "set_desktop 1"},
             Step{"out of full screen", ""},
         }) {
        if (step.xdotool.empty())
            tests_platform_window::leaveFullScreen(window);
        else
            tests_platform_window::runOn("xdotool " + step.xdotool);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(held(), whole) << step.what;
    }
    EXPECT_EQ(tests_platform_window::runOn("xdotool get_desktop"), "0\n");
    tests_platform_window::typeLines("key Escape\ntype secret\nkey Return\n");
    EXPECT_EQ(tests_platform_window::waitProgram(runner, 10), 0) << tests_support::readFile(log);
}

INSTANTIATE_TEST_SUITE_P(Managers, KioskUnderManager, testing::Values("openbox", "fluxbox"));

// SIGTERM and SIGINT end the runner in a window as they do headless, code or not: by the
// signal, its journal kept for the next start.
TEST_F(KioskWindow, SignalsEndItAsHeadless) {
    for (int signal : {SIGTERM, SIGINT}) {
        startRunner();
        if (signal == SIGTERM) {
            tests_platform_window::typeLines(
                "type 12\nkey Return\ntype Ivanov\nkey Return\nkey Escape\n");
            ASSERT_NE(logShows(log, "journal 0\n", logAt), std::string::npos)
                << tests_support::readFile(log);
        }
        kill(runner, signal);
        EXPECT_EQ(tests_platform_window::waitProgram(runner, 10), 128 + signal)
            << tests_support::readFile(log);
        runner = 0;
        bool journal = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            journal = journal || entry.path().extension() == ".jnl";
        EXPECT_TRUE(journal) << "signal " << signal;
    }
}

}  // namespace
