// A classroom of 200 students in one run: every student is appended to the roster and
// gets a results block, the results file ends with one Ctrl-Z, and neither the DOS
// memory nor the process grows from student to student.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

constexpr int STUDENTS = 200;

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(Classroom, TwoHundredStudentsInOneRun) {
    std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(5));
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 2", "TaskTime 30", "Persons class.nam",
                                "Output out.res", "Show-Yes 2"}));
    std::string script;
    for (int s = 1; s <= STUDENTS; ++s) {
        script += "type " + std::to_string(1000 + s) + "\nkey Enter\n";
        script += "type Ученик " + std::to_string(s) + " ╬\nkey Enter\nkey Space\n";
        // The first task answered as marked, the second after moving the outline on.
        script += "wait 1.5\nkey Enter\nwait 2.5\nkey Space\nkey Enter\n";
        script += s < STUDENTS ? "key Space\n" : "key Esc\n";
    }
    tests_support::Outcome run =
        tests_runner::runQuizrun(folder, script, {}, {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    std::string results = tests_runner::readCp866(folder + "/out.res");
    EXPECT_EQ(count(results, "╔═════╤"), STUDENTS);
    EXPECT_EQ(count(results, "\x1A"), 1);
    EXPECT_EQ(results.back(), '\x1A');
    std::string roster = tests_runner::readCp866(folder + "/class.nam");
    EXPECT_EQ(count(roster, "\r\n"), STUDENTS);
    EXPECT_TRUE(roster.ends_with(" 1200.\tУченик 200 ╬\r\n\x1A"));

    std::vector<tests_runner::Usage> usage =
        tests_runner::usageByStudent(tests_support::readFile(folder + "/events.log"));
    ASSERT_EQ(usage.size(), static_cast<size_t>(STUDENTS));
    for (const tests_runner::Usage& u : usage) EXPECT_EQ(u.freeBytes, usage[1].freeBytes);
#ifndef __SANITIZE_ADDRESS__  // its quarantine holds freed memory back, so the process grows
    // Resident size settles once the first students have touched what the run uses.
    EXPECT_LE(usage.back().rssKilobytes, usage[20].rssKilobytes + 256);
#endif
}

}  // namespace
