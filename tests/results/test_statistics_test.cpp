// The test as a whole, each task and each class, checked against an independent
// computation from the results file's text (tests/results/data/item_statistics.py)
// on made-up classes: one where every student got the same tasks, one whose tasks
// were drawn from a larger library, and both in one file as two tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/results/block_generator.h"
#include "tests/support/scenario.h"

namespace {

tests_support::Outcome quizres(const std::string& folder, std::vector<std::string> args) {
    args.insert(args.begin(), QUIZRES_PATH);
    return tests_support::runCommand(folder, args, {{"LANG", "C"}, {"LC_ALL", ""}});
}

// quizres's workbook of the file against the script's own figures.
void expectAgreement(const std::string& folder, const std::string& file) {
    const tests_support::Outcome run = quizres(folder, {"--xlsx", "out.xlsx", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const tests_support::Outcome check = tests_support::runCommand(
        folder, {"/usr/bin/python3", QUIZ_SOURCE_DIR "/tests/results/data/item_statistics.py", file,
                 "out.xlsx"});
    EXPECT_EQ(check.exitCode, 0) << file << ":\n" << check.errors;
}

TEST(TestStatistics, AgreeWithAnIndependentComputation) {
    const std::string folder = tests_support::makeFolder("test-statistics");
    const struct {
        const char* file;
        uint32_t seed;
        tests_results::ClassShape shape;
    } fixtures[] = {
        {"same-tasks.res", 11, {54, 8, 8, 4, 0.1}},      // KR-20
        {"random-draw.res", 12, {300, 12, 5, 4, 0.05}},  // the standardized coefficient
        {"few.res", 13, {6, 3, 3, 4, 0}},                // tasks of fewer than ten students
    };
    std::string both;
    for (const auto& f : fixtures) {
        const std::string bytes =
            tests_results::resultsFile(tests_results::randomClass(f.seed, f.shape));
        tests_support::writeFile(folder + "/" + f.file, bytes);
        expectAgreement(folder, f.file);
        if (both.empty())
            both = bytes;
        else if (std::string(f.file) == "random-draw.res")
            both += bytes;
    }
    tests_support::writeFile(folder + "/both.res", both);
    expectAgreement(folder, "both.res");
    const tests_support::Outcome run = quizres(folder, {"both.res"});
    EXPECT_EQ(run.errors,
              "quizres: the blocks hold tests of different lengths (5, 8 tasks): each is shown "
              "apart\n");
    EXPECT_TRUE(run.output.starts_with("Test of 5 tasks\nStudents: 300\n")) << run.output;
    EXPECT_NE(run.output.find("\n\nTest of 8 tasks\nStudents: 54\n"), std::string::npos);
}

}  // namespace
