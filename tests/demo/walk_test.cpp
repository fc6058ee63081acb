// The demo classroom as built, used the way a class uses it: two students in a row.
#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp866_literal.h"
#include "tests/demo/classroom_copy.h"
#include "tests/support/scenario.h"

namespace {

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(DemoClassroom, TwoStudentsLeaveTwoResultsBlocks) {
    // A student from the roster confirms the name found; a new one types a name and joins
    // the roster; each answers three tasks with the first frame marked. Keys typed while a
    // task's title or a verdict shows are thrown away, hence the waits.
    std::string folder = tests_demo::make("walk");
    const std::string answers = "wait 2.5\nkey Enter\nwait 2.5\nkey Enter\nwait 2.5\nkey Enter\n";
    std::string script = "type 101\nkey Enter\nkey Enter\n" + answers + "wait 1.5\nkey Space\n" +
                         "type 250\nkey Enter\ntype Новиков Егор 9А\nkey Enter\nkey Space\n" +
                         answers + "wait 1.5\nkey Esc\n";
    tests_support::Outcome outcome =
        tests_support::run({QUIZRUN_PATH, folder, script, {}, {{"QUIZ_SEED", "7"}}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors << outcome.output;

    std::string results = tests_support::readFile(folder + "/quizer.res");
    EXPECT_EQ(countOf(results, "╔═════╤"_cp866), 2u);
    EXPECT_EQ(countOf(results, "║  101│Иванова Мария 9А "_cp866), 1u);
    EXPECT_EQ(countOf(results, "║  250│Новиков Егор 9А "_cp866), 1u);
    EXPECT_EQ(countOf(results, "\x1A"), 1u);
    EXPECT_EQ(results.back(), '\x1A');

    std::string roster = tests_support::readFile(folder + "/students.nam");
    const char* lastLine = "  250.\tНовиков Егор 9А"_cp866;  // clang 14 crashes on it inline
    std::string joined = std::string(lastLine) + "\r\n\x1A";
    ASSERT_GE(roster.size(), joined.size());
    EXPECT_EQ(roster.substr(roster.size() - joined.size()), joined);
    EXPECT_EQ(countOf(roster, "\x1A"), 1u);
}

}  // namespace
