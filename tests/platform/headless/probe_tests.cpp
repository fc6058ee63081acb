// The headless machine end to end: the probe program run from key scripts on the
// virtual clock, with its console copy, event log, snapshots and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/scenario.h"

namespace {

class ProbeTest : public testing::Test {
   protected:
    tests_support::Outcome run(const std::string& script,
                               std::vector<std::pair<std::string, std::string>> env = {}) {
        env.emplace_back("QUIZ_LOG", folder + "/events.log");
        return tests_support::run({PROBE_PATH, folder, script, {}, env});
    }
    std::string log() { return tests_support::readFile(folder + "/events.log"); }
    std::string folder =
        tests_support::makeFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ProbeTest, KeysArriveInOrderAndTheConsoleIsCopiedAsUtf8) {
    // Keys of both layouts reach the program in order and its output appears on stdout.
    auto outcome = run("key Enter\ntype Яz\nkey Shift+Space Esc\n");
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_EQ(outcome.output,
              "probe 09:00:00\r\nkey 1C0D shift 0\r\nkey 2C9F shift 0\r\nkey 2C7A shift 0\r\n"
              "key 3920 shift 2\r\nkey 011B shift 0\r\n");
    EXPECT_EQ(log(),
              "mode text\nkey 0x1C0D\nkey 0x2C9F\nkey 0x2C7A\nkey 0x3920\nkey 0x011B\nexit 7\n");
}

TEST_F(ProbeTest, AKeyWaitsForTwentyMillisecondsOfLookingAndWaitsLetTheClockRun) {
    // Polling costs 1 ms a look, a key comes after 20 ms of looking, and wait delays it.
    auto outcome = run("type p\ntype p\nwait 0.5\ntype w\ntype s\ntype a\nkey Esc\n",
                       {{"QUIZ_CLOCK", "2027-01-31T23:59:58"}});
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_NE(outcome.output.find("probe 23:59:58\r\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("key 1970 shift 0\r\npolled 20 ms\r\n"), std::string::npos);
    EXPECT_NE(outcome.output.find("polled 500 ms\r\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("ticks 1\r\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("time 23:59:59\r\n"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("frames 1000 ms\r\n"), std::string::npos) << outcome.output;
}

TEST_F(ProbeTest, ATimedPauseTakesNoKeyButItsSnapshotsAfterTwentyMilliseconds) {
    // The screen is written 20 ms into the pause; the next key waits until it is over,
    // though the program had been looking for a key just before.
    auto outcome = run("type h\nscreen h.txt\ntype x\nkey Esc\n");
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_NE(outcome.output.find("pausing\r\npaused 1000 ms, key none\r\nkey 2D78"),
              std::string::npos)
        << outcome.output;
    std::string screen = tests_support::readFile(folder + "/h.txt");
    EXPECT_NE(screen.find("pausing"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("paused"), std::string::npos) << screen;
}

TEST_F(ProbeTest, SnapshotsShowEachModeAtItsSizeOnceTheProgramWaits) {
    // A snap waits until the program looks for a key, so the bars drawn after the mode set show.
    auto outcome =
        run("type c\nsnap c.png\ntype e\nsnap e.png\ntype g\nsnap g.png\n"
            "type t\nsnap t.png\nkey Esc\n");
    EXPECT_EQ(outcome.exitCode, 7);
    struct Shot {
        const char* file;
        int height;
    };
    for (Shot shot :
         {Shot{"c.png", 200}, Shot{"e.png", 350}, Shot{"g.png", 480}, Shot{"t.png", 400}}) {
        tests_support::Image image = tests_support::readPng(folder + "/" + shot.file);
        EXPECT_EQ(image.width, 640) << shot.file;
        ASSERT_EQ(image.height, shot.height) << shot.file;
        if (shot.height == 400) continue;
        EXPECT_EQ(image.at(60, shot.height - 1), 0x0000AAu) << shot.file;  // bar 1: blue
        EXPECT_EQ(image.at(260, 0), 0xAA5500u) << shot.file;               // bar 6: brown
        EXPECT_EQ(image.at(639, 5), 0xFFFFFFu) << shot.file;               // bar 15: white
    }
    EXPECT_NE(log().find("mode 0\nsnap c.png\n"), std::string::npos) << log();
    EXPECT_NE(log().find("mode 2\nsnap g.png\n"), std::string::npos) << log();
}

TEST_F(ProbeTest, ScreenWritesTheTextScreenAsUtf8Lines) {
    // The text screen comes out as 25 lines without trailing blanks, Cyrillic included.
    auto outcome = run("type l\ntype Ёж╬\nkey Enter\nscreen screen.txt\nkey Esc\n");
    std::string screen = tests_support::readFile(folder + "/screen.txt");
    std::string expected = "probe 09:00:00\nkey 266C shift 0\nЁж╬\nline [Ёж╬]\n";
    EXPECT_EQ(screen.substr(0, expected.size()), expected);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
    EXPECT_EQ(screen.substr(expected.size()), std::string(21, '\n'));
}

TEST_F(ProbeTest, TypedAheadKeysGoInAtOnceAndAFullBufferDropsTheRestWithTheBell) {
    // Seventeen keys typed ahead: fifteen fit, two are dropped with a beep each.
    auto outcome = run("ahead-type 1234567890qrxyzuv\nkey Esc\n");
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_NE(outcome.output.find("key 0231 shift 0"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("key 2C7A shift 0"), std::string::npos) << "z is the 15th";
    EXPECT_EQ(outcome.output.find("key 1675"), std::string::npos) << "u must be dropped";
    EXPECT_EQ(log().substr(0, 31), "mode text\nbell\nbell\nkey 0x0231\n");
}

TEST_F(ProbeTest, ScriptedClicksAndDragsReachTheMouseInScreenPixels) {
    // A click is a press and a release at one place; a drag presses at its first point and
    // lets go at its second, each step taken at a look of its own; a point beyond the
    // 640 x 200 mode's last row is kept on the screen.
    auto outcome = run("type c\ntype m\nclick 10 20\nmove 600 100\ndrag 5 6 639 479\nkey Esc\n");
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_NE(outcome.output.find("key 326D shift 0\r\n"
                                  "press 1 at 10 20, held 0 at 10 20\r\n"
                                  "release 1 at 10 20, held 0 at 10 20\r\n"
                                  "press 1 at 5 6, held 1 at 5 6\r\n"
                                  "release 1 at 639 199, held 0 at 639 199\r\n"
                                  "key 011B"),
              std::string::npos)
        << outcome.output;
}

TEST_F(ProbeTest, AProgramStillWaitingWhenTheScriptEndsIsStopped) {
    // After the idle limit of virtual time the run ends with 124 and says why.
    auto outcome = run("type b\n", {{"QUIZ_IDLE_LIMIT", "3"}});
    EXPECT_EQ(outcome.exitCode, 124);
    EXPECT_EQ(outcome.errors, "script ended while the program waits for a key\n");
    EXPECT_EQ(log(), "mode text\nkey 0x3062\nbell\nexit 124\n");
}

TEST_F(ProbeTest, BadSettingsAndScriptsAreRefusedBeforeAnythingRuns) {
    // A refused setting or script line is named on stderr with exit code 2, and nothing runs.
    struct Case {
        const char* script;
        std::pair<std::string, std::string> setting;
        const char* error;
    };
    const Case cases[] = {
        {"key Esc\nkey Enter Return\n",
         {"QUIZ_SEED", "1"},
         "platform_probe: key script line 2: unknown key name Return\n"},
        {"click 640 10\n",
         {"QUIZ_SEED", "1"},
         "platform_probe: key script line 1: a point outside the screen's 640 x 480 pixels\n"},
        {"key Esc\ndrag 1 2 3\n",
         {"QUIZ_SEED", "1"},
         "platform_probe: key script line 2: drag needs X1 Y1 X2 Y2\n"},
        {"move -1 5\n",
         {"QUIZ_SEED", "1"},
         "platform_probe: key script line 1: move takes whole numbers of pixels\n"},
        {"key Esc\n",
         {"QUIZ_CLOCK", "2026-02-30T09:00:00"},
         "platform_probe: QUIZ_CLOCK must be a date and time YYYY-MM-DDTHH:MM:SS\n"},
        {"key Esc\n",
         {"QUIZ_VIDEO", "tv"},
         "platform_probe: QUIZ_VIDEO must be window or headless\n"},
        {"key Esc\n",
         {"QUIZ_MEMORY", "lots"},
         "platform_probe: QUIZ_MEMORY must be a number of bytes\n"},
        {"key Esc\n",
         {"QUIZ_DRIVE_C", "/nonexistent/quiz"},
         "platform_probe: QUIZ_DRIVE_C: /nonexistent/quiz is not a folder\n"},
        {"key Esc\n",
         {"QUIZ_PRINTER_STATUS", "on"},
         "platform_probe: QUIZ_PRINTER_STATUS must be ready or offline\n"},
    };
    for (const Case& c : cases) {
        auto outcome = run(c.script, {c.setting});
        EXPECT_EQ(outcome.exitCode, 2) << c.error;
        EXPECT_EQ(outcome.errors, c.error);
        EXPECT_EQ(outcome.output, "");
        EXPECT_FALSE(tests_support::fileExists(folder + "/events.log") && !log().empty());
    }
}

}  // namespace
