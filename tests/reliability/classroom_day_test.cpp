// A day in the classroom: one runner serves 2 000 new students one after the other,
// and the free DOS memory and the process's resident size once the last student's
// results are written are what they were after the first student's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

constexpr long RESIDENT_SLACK_KB = 256;  // the host's allocator may keep a few pages more
// Under the address sanitizer freed memory waits in its quarantine, so the resident size
// grows without a leak; there the sanitizer's own leak check at exit stands in for it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool RESIDENT_SIZE_TELLS = false;
#else
constexpr bool RESIDENT_SIZE_TELLS = true;
#endif

// Every student new, two tasks answered; after the last, the next turn begins and the
// operator ends the run at its number prompt (that turn logs nothing).
std::string dayScript(int students) {
    std::string script;
    for (int s = 1; s <= students; ++s) {
        script += "type " + std::to_string(s) + "\nkey Enter\ntype Ученик " + std::to_string(s) +
                  " ╬\nkey Enter\nkey Space\nwait 1.5\nkey Enter\nwait 2.5\nkey Space\nkey Enter\n"
                  "key Space\n";
    }
    return script + "key Esc\n";
}

TEST(ClassroomDay, MemoryAfterTheLastStudentIsWhatItWasAfterTheFirst) {
    const int students = 2000;
    const std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(5));
    tests_support::writeFile(
        folder + "/QUIZCONF",
        tests_runner::crlfText({"Libname lib.qzl", "ManyTask 2", "TaskTime 30", "Persons class.nam",
                                "Output out.res", "Show-Yes 2"}));
    const tests_support::Outcome run = tests_runner::runQuizrun(
        folder, dayScript(students), {}, {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::vector<tests_runner::Usage> usage =
        tests_runner::usageByStudent(tests_support::readFile(folder + "/events.log"));
    ASSERT_EQ(usage.size(), static_cast<size_t>(students));
    const tests_runner::Usage& afterFirst = usage[0];
    const tests_runner::Usage& afterLast = usage.back();
    EXPECT_EQ(afterLast.freeBytes, afterFirst.freeBytes);
    if (RESIDENT_SIZE_TELLS) {
        EXPECT_LE(afterLast.rssKilobytes, afterFirst.rssKilobytes + RESIDENT_SLACK_KB);
    }
    EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
    RecordProperty("students", students);
    RecordProperty("free_dos_bytes", std::to_string(afterLast.freeBytes));
    RecordProperty("resident_kb_after_first", std::to_string(afterFirst.rssKilobytes));
    RecordProperty("resident_kb_after_last", std::to_string(afterLast.rssKilobytes));

    const std::string roster = tests_runner::readCp866(folder + "/class.nam");
    EXPECT_TRUE(roster.ends_with(std::to_string(students) + ".\tУченик " +
                                 std::to_string(students) + " ╬\r\n\x1A"));
}

}  // namespace
