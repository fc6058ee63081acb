// quizres as a user runs it: the help in the locale's language, refused arguments,
// exit codes, problems on standard error, and the summary on standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/results/block_generator.h"
#include "tests/support/scenario.h"

namespace {

using results::Answer;

// Runs the built program in a folder of its own and checks its exit code, standard output and
// standard error. Each test writes its input files there first, then passes file names relative to
// that folder. Code 0 means at least one block was read and the output written, 1 that nothing was
// read or a file could not be written, and 2 that the arguments were refused. Messages are
// compared in the C locale unless a test sets LANG itself.
tests_support::Outcome quizres(const std::string& folder, std::vector<std::string> args,
                               std::vector<std::pair<std::string, std::string>> env = {
                                   {"LANG", "C"}}) {
    args.insert(args.begin(), QUIZRES_PATH);
    // LC_ALL and LC_MESSAGES take precedence over LANG, and an empty value counts as unset.
    // Without these two lines the settings of the machine running the tests could decide the
    // language.
    env.emplace_back("LC_ALL", "");
    env.emplace_back("LC_MESSAGES", "");
    return tests_support::runCommand(folder, args, env);
}

std::string firstLine(const std::string& text) {
    // The line keeps its newline. Text without one gives an empty string, because npos + 1 wraps
    // round to 0.
    return text.substr(0, text.find('\n') + 1);
}

TEST(QuizresCommand, HelpSpeaksTheLocalesLanguage) {
    const std::string folder = tests_support::makeFolder("quizres-help");
    const struct {
        const char* lang;
        // A bare "ru" is enough, but "rus" is another name that merely begins with the same
        // letters, so it gets English.
        const char* usage;
    } cases[] = {{"ru_RU.UTF-8", "Использование: quizres"},
                 {"ru", "Использование: quizres"},
                 {"en_GB.UTF-8", "Usage: quizres"},
                 {"C", "Usage: quizres"},
                 {"rus", "Usage: quizres"}};
    for (const auto& c : cases) {
        for (const char* option : {"--help", "-h"}) {
            const tests_support::Outcome run = quizres(folder, {option}, {{"LANG", c.lang}});
            EXPECT_EQ(run.exitCode, 0) << c.lang;
            EXPECT_TRUE(run.output.starts_with(c.usage)) << c.lang << ": " << run.output;
            EXPECT_NE(run.output.find("--csv-comma"), std::string::npos);
        }
    }
    EXPECT_EQ(quizres(folder, {"--version"}).output,
              "quizres (quiz) " QUIZ_VERSION
              "\nMarks and task statistics from the results files that quizrun writes.\n");
}

TEST(QuizresCommand, BadArgumentsEndWithTheUsageLineAndCode2) {
    const std::string folder = tests_support::makeFolder("quizres-refused");
    // The usage line is taken from the help itself, so a new wording needs no change here. Both
    // runs use the C locale, or the lines would differ.
    const std::string usage = firstLine(quizres(folder, {"--help"}).output);
    // In turn: a misspelt option, an unknown short one, an option at the end without its value, an
    // empty value after the equals sign, and no arguments at all.
    const std::vector<std::string> refused[] = {
        {"--cvs", "out.csv", "a.res"}, {"-x", "a.res"}, {"a.res", "--csv"}, {"--html="}, {}};
    for (const std::vector<std::string>& args : refused) {
        const tests_support::Outcome run = quizres(folder, args);
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(run.errors.ends_with(usage)) << run.errors;
        EXPECT_EQ(run.output, "");
    }
    // No file is named here either, yet the unknown option is the problem reported first.
    EXPECT_TRUE(quizres(folder, {"-x"}).errors.starts_with("quizres: unknown option -x\n"));
}

TEST(QuizresCommand, ExitCodeSaysWhetherABlockWasRead) {
    const std::string folder = tests_support::makeFolder("quizres-codes");
    // The first figure in the braces is the number of students; the last run below counts 3.
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(2, {3, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/good.res", block);
    size_t fourLines = 0;
    for (int i = 0; i < 4; ++i) fourLines = block.find("\r\n", fourLines) + 2;
    tests_support::writeFile(folder + "/torn.res", block.substr(0, fourLines));
    tests_support::writeFile(folder + "/notes.txt", "a note\r\n");

    // Three kinds of bad input in one run: each gets its own message, the run goes on to the next
    // file, and the closing line follows when no block was found.
    tests_support::Outcome none = quizres(folder, {"torn.res", "missing.res", "notes.txt"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.output, "");
    EXPECT_NE(none.errors.find("quizres: torn.res:1: damaged block skipped: line 4 ends the file"),
              std::string::npos)
        << none.errors;
    EXPECT_NE(none.errors.find("quizres: missing.res: cannot be read (No such file"),
              std::string::npos);
    EXPECT_NE(none.errors.find("quizres: notes.txt:1: text that is not a results block skipped"),
              std::string::npos);
    EXPECT_TRUE(none.errors.ends_with("quizres: no results block found\n"));

    tests_support::Outcome some =
        quizres(folder, {"torn.res", "good.res"}, {{"LANG", "ru_RU.UTF-8"}});
    // One good file is enough for code 0, though the damaged one is still reported.
    EXPECT_EQ(some.exitCode, 0);
    EXPECT_TRUE(some.output.starts_with("Учеников: 3\n")) << some.output;
    EXPECT_NE(some.errors.find("пропущен повреждённый блок: строка 4"), std::string::npos);
}

TEST(QuizresCommand, TheSummaryOfASmallClass) {
    const std::string folder = tests_support::makeFolder("quizres-summary");
    // Figures worked out by hand: task 0 has D 0 (upper: the student with all three
    // right; lower: the one with a third, both right on task 0) and r -0.52.
    std::vector<results::StudentBlock> students = tests_results::randomClass(9, {4, 6, 3, 4, 0});
    // The cells are replaced by hand so that each task shows something different: task 2 has a
    // time-out and no wrong frame, and task 3 is put to one student only, which leaves its D and r
    // as dashes.
    students[0].cells = {
        {0, Answer::CORRECT, 0, 12}, {1, Answer::WRONG, 2, 30}, {2, Answer::TIMEOUT, 0, 0}};
    students[1].cells = {
        {0, Answer::WRONG, 2, 7}, {1, Answer::CORRECT, 0, 21}, {2, Answer::CORRECT, 0, 9}};
    students[2].cells = {
        {0, Answer::CORRECT, 0, 15}, {1, Answer::CORRECT, 0, 25}, {3, Answer::WRONG, 1, 30}};
    students[3].cells = {
        {0, Answer::CORRECT, 0, 5}, {1, Answer::CORRECT, 0, 5}, {2, Answer::CORRECT, 0, 5}};
    const int marks[] = {2, 3, 3, 5};
    // For the last three students this is the sum of the cells' seconds, such as 7 + 21 + 9 = 37.
    // The first has 102, which is 60 more than the 42 of the answered cells.
    const int used[] = {102, 37, 70, 15};
    for (size_t i = 0; i < students.size(); ++i) {
        // The generator's count belonged to the cells just replaced, so counting starts again from
        // 0.
        students[i].correctCount = 0;
        for (const results::TaskCell& c : students[i].cells)
            students[i].correctCount += c.answer == Answer::CORRECT;
        students[i].mark = marks[i];
        students[i].usedSeconds = used[i];
    }
    tests_support::writeFile(folder + "/class.res", tests_results::resultsFile(students));
    const tests_support::Outcome run = quizres(folder, {"class.res"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // The mean mark is 13 / 4 = 3.25, and the median time lies between 37 and 70, at 53.5. Task 3
    // is flagged "frame" because one wrong choice outnumbers no right ones; its unknown D does not
    // count as weak.
    EXPECT_EQ(run.output,
              "Students: 4\n"
              "Marks: «5» 1, «4» 0, «3» 2, «2» 1; mean mark 3.25\n"
              "Median time used: 53.5 s\n"
              "\n"
              "Task  Put     p     D      r  Time-outs  Median s  Top wrong frame  Flags\n"
              "   0    4  0.75  0.00  -0.52          0       9.5  2 (1×)           weak D, r<0\n"
              "   1    4  0.75  1.00   0.33          0        23  2 (1×)\n"
              "   2    3  0.67  1.00   0.50          1         7  —\n"
              "   3    1  0.00     —      —          0        30  1 (1×)           hard, frame\n"
              "\n"
              "Flags: hard p < 0.2, easy p > 0.9, weak D < 0.2 (upper against lower 27 % of the\n"
              "students), r<0 a negative corrected point-biserial correlation, frame: a wrong\n"
              "frame was chosen more often than the right one. Frames are numbered from 0.\n");
}

}  // namespace

namespace {

TEST(QuizresCommand, OutputsAreWrittenWholeAndNeverOverAResultsFile) {
    const std::string folder = tests_support::makeFolder("quizres-outputs");
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(3, {5, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/class.res", block);
    tests_support::writeFile(folder + "/old.csv", "old");

    tests_support::Outcome run = quizres(folder, {"--csv=old.csv", "class.res"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // With a file to write, the summary is not printed.
    EXPECT_EQ(run.output, "");
    const std::string table = tests_support::readFile(folder + "/old.csv");
    EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF№;"));
    // One header line and five students; nothing of the old content is left.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);

    // A directory under the output's name makes the writing fail, whatever rights the user running
    // the test has.
    std::filesystem::create_directory(folder + "/report.csv");
    run = quizres(folder, {"--csv", "report.csv", "class.res"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("quizres: report.csv: cannot be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/report.csv"));
    size_t files = 0;
    // The dot at the end of the prefix leaves out the directory report.csv itself and matches
    // names made by adding a suffix to it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename().string().starts_with("report.csv.");
    EXPECT_EQ(files, 0u) << "a temporary file was left behind";

    // The output is spelt differently from the input, so comparing the two arguments as text would
    // not notice that they are one file.
    run = quizres(folder, {"--csv", "./class.res", "class.res"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors,
              "quizres: ./class.res: is one of the results files; it is not overwritten\n");
    EXPECT_EQ(tests_support::readFile(folder + "/class.res"), block);
}

}  // namespace

namespace {

TEST(QuizresCommand, NeedsNothingOfTheEmulatedPcsWindow) {
    // readelf -d lists the shared libraries the program itself asks for, not those that its
    // libraries load in turn.
    const tests_support::Outcome run = tests_support::runCommand(
        tests_support::makeFolder("quizres-needed"), {"readelf", "-d", QUIZRES_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Finding a library that is expected shows that the listing was really read; otherwise the
    // absence of SDL below would prove nothing.
    EXPECT_NE(run.output.find("libxlsxwriter"), std::string::npos);
    EXPECT_EQ(run.output.find("SDL"), std::string::npos) << run.output;
}

}  // namespace
