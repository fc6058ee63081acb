// The machine's start-up and settings as a program sees them: file failures injected
// through QUIZ_FAIL_WRITE and QUIZ_FAIL_CALL, and the printer of QUIZ_PRINTER.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/scenario.h"

namespace {

class MachineTest : public testing::Test {
   protected:
    tests_support::Outcome run(const std::string& script, std::vector<std::string> args,
                               std::vector<std::pair<std::string, std::string>> env = {}) {
        return tests_support::run({PROBE_PATH, folder, script, args, env});
    }
    std::string folder =
        tests_support::makeFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(MachineTest, QuizFailWriteMakesThatWriteAndTheLaterOnesFail) {
    // The second write of the run and every later one write nothing, as on a full disk.
    auto outcome = run("type f\nkey Esc\n", {}, {{"QUIZ_FAIL_WRITE", "2"}});
    EXPECT_NE(outcome.output.find("wrote 1 0 0\r\n"), std::string::npos) << outcome.output;
    EXPECT_EQ(tests_support::readFile(folder + "/probe.out"), "\xC4");
    auto refused = run("key Esc\n", {}, {{"QUIZ_FAIL_WRITE", "second"}});
    EXPECT_EQ(refused.exitCode, 2);
}

TEST_F(MachineTest, QuizFailCallMakesThatFileCallFailAsItSays) {
    // Call 1 creates probe.out, calls 2 to 4 write one byte each.
    struct FailCase {
        const char* setting;
        const char* wrote;
    };
    for (FailCase c :
         {FailCase{"3:once", "wrote 1 -1 1\r\n"}, FailCase{"3:for-good", "wrote 1 -1 -1\r\n"},
          FailCase{"2:half", "wrote -1 1 1\r\n"}}) {
        std::remove((folder + "/probe.out").c_str());
        auto outcome = run("type f\nkey Esc\n", {}, {{"QUIZ_FAIL_CALL", c.setting}});
        EXPECT_NE(outcome.output.find(c.wrote), std::string::npos) << c.setting << outcome.output;
    }
    for (const char* refused : {"3", "0:once", "3:twice"})
        EXPECT_EQ(run("key Esc\n", {}, {{"QUIZ_FAIL_CALL", refused}}).exitCode, 2) << refused;
    const std::string longName(64, 'p');
    for (const std::string& refused : {std::string("a/b"), longName})
        EXPECT_EQ(run("key Esc\n", {}, {{"QUIZ_HOST", refused}}).exitCode, 2) << refused;
}

TEST_F(MachineTest, PrintedBytesReachTheFileOfQuizPrinterAsTextOrAsTheyAre) {
    // A line printed on PRN arrives as UTF-8 ending with a form feed, or in CP866 on
    // request, one job per opening of the device.
    auto outcome = run("type rr\nkey Esc\n", {}, {{"QUIZ_PRINTER", folder + "/printer.out"}});
    EXPECT_EQ(outcome.exitCode, 7);
    EXPECT_EQ(tests_support::readFile(folder + "/printer.out"), "Печать\r\n\fПечать\r\n\f");
    outcome = run("type rr\nkey Esc\n", {},
                  {{"QUIZ_PRINTER", folder + "/raw.out"}, {"QUIZ_PRINTER_CHARSET", "cp866"}});
    EXPECT_EQ(tests_support::readFile(folder + "/raw.out"),
              "\x8F\xA5\xE7\xA0\xE2\xEC\r\n\x8F\xA5\xE7\xA0\xE2\xEC\r\n");
}

}  // namespace
