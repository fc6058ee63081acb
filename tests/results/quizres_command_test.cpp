// quizres as a user runs it: the help in the locale's language, refused arguments,
// exit codes, problems on standard error, and the summary on standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/results/block_generator.h"
#include "tests/results/classroom_results.h"
#include "tests/support/scenario.h"

namespace {

using results::Answer;

// Runs the program in the folder, so the tests can name files by relative paths and find the same
// short names in the messages. Without an env argument the messages are English.
tests_support::Outcome quizres(const std::string& folder, std::vector<std::string> args,
                               std::vector<std::pair<std::string, std::string>> env = {
                                   {"LANG", "C"}}) {
    args.insert(args.begin(), QUIZRES_PATH);
    // LC_ALL and LC_MESSAGES outrank LANG in the POSIX locale rules. Both are overridden here, so
    // the language of a run is chosen by LANG and does not depend on the machine.
    env.emplace_back("LC_ALL", "");
    env.emplace_back("LC_MESSAGES", "");
    return tests_support::runCommand(folder, args, env);
}

// The newline is kept, so a comparison with the end of an error text covers it as well. Text
// without a newline gives an empty string, because npos + 1 wraps round to 0.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n') + 1);
}

TEST(QuizresCommand, HelpSpeaksTheLocalesLanguage) {
    const std::string folder = tests_support::makeFolder("quizres-help");
    // The language code must match as a whole: "ru" is Russian with or without a country and
    // encoding, while "rus" falls back to English although it begins with the same two letters.
    const struct {
        const char* lang;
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
            // Looks for an option name, which is the same in both languages, to see that the help
            // goes on past its usage line.
            EXPECT_NE(run.output.find("--csv-comma"), std::string::npos);
        }
    }
    EXPECT_EQ(quizres(folder, {"--version"}).output,
              "quizres (quiz) " QUIZ_VERSION
              "\nMarks and task statistics from the results files that quizrun writes.\n"
              "Copyright (C) 2026 The quiz developers\n"
              "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(QuizresCommand, BadArgumentsEndWithTheUsageLineAndCode2) {
    const std::string folder = tests_support::makeFolder("quizres-refused");
    // The usage line is taken from the help itself, so the test checks that both places show the
    // same line and need not be changed when its wording is.
    const std::string usage = firstLine(quizres(folder, {"--help"}).output);
    // In order: a misspelt long option, an unknown short one, an option at the end with no value
    // left for it, an option with nothing after its equals sign, and no arguments at all.
    const std::vector<std::string> refused[] = {
        {"--cvs", "out.csv", "a.res"}, {"-x", "a.res"}, {"a.res", "--csv"}, {"--html="}, {}};
    for (const std::vector<std::string>& args : refused) {
        const tests_support::Outcome run = quizres(folder, args);
        EXPECT_EQ(run.exitCode, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(run.errors.ends_with(usage)) << run.errors;
        // Standard output must stay empty on a refusal, so that a user who redirects it does not
        // find an error text in the file.
        EXPECT_EQ(run.output, "");
    }
    EXPECT_TRUE(quizres(folder, {"-x"}).errors.starts_with("quizres: unknown option -x\n"));
}

TEST(QuizresCommand, ExitCodeSaysWhetherABlockWasRead) {
    const std::string folder = tests_support::makeFolder("quizres-codes");
    // The first number in the braces is the count of students and the third the count of tasks put
    // to each; the summary expected below names the same 3 students and 5 tasks.
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(2, {3, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/good.res", block);
    size_t fourLines = 0;
    // Each search starts behind the line end found before it, so after four rounds fourLines is
    // the offset just past the fourth CR LF. The torn file thus ends cleanly between two lines, in
    // the middle of the first block.
    for (int i = 0; i < 4; ++i) fourLines = block.find("\r\n", fourLines) + 2;
    tests_support::writeFile(folder + "/torn.res", block.substr(0, fourLines));
    tests_support::writeFile(folder + "/notes.txt", "a note\r\n");

    // None of the three files yields a block, each for a different reason. The program must report
    // all of them and not stop at the first, then close with the line that nothing was found and
    // exit with 1.
    tests_support::Outcome none = quizres(folder, {"torn.res", "missing.res", "notes.txt"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.output, "");
    // The number after the file name is the line on which the damaged block begins; the line named
    // in the message is the last one there was.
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
    // One block that was read is enough for exit code 0. The damage in the other file is still
    // reported on standard error, here in Russian, and the summary counts only the three students
    // of the good file.
    EXPECT_EQ(some.exitCode, 0);
    EXPECT_TRUE(some.output.starts_with("Тест из 5 задач\nУчеников: 3\n")) << some.output;
    EXPECT_NE(some.errors.find("пропущен повреждённый блок: строка 4"), std::string::npos);
}

TEST(QuizresCommand, AFileInAnotherEncodingNamesItAndTheCommandThatConvertsIt) {
    const std::string folder = tests_support::makeFolder("quizres-encodings");
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(8, {2, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/good.res", block);
    // UTF-16 is written with a byte-order mark, the other two without.
    for (const char* encoding : {"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE"}) {
        // The results file is in CP866, so iconv makes the foreign version from it. The output is
        // written back as raw bytes, including the zero bytes that UTF-16 puts into plain Latin
        // text and digits.
        const tests_support::Outcome converted =
            tests_support::runCommand(folder, {"iconv", "-f", "CP866", "-t", encoding, "good.res"});
        ASSERT_EQ(converted.exitCode, 0) << encoding;
        tests_support::writeFile(folder + "/other.res", converted.output);
        const tests_support::Outcome run = quizres(folder, {"other.res"});
        EXPECT_EQ(run.exitCode, 1) << encoding;
        // The program has to tell the three forms of UTF-16 apart. Naming UTF-16LE for a file with
        // a byte-order mark would leave the mark in the text as a character, which CP866 does not
        // have.
        const std::string command = std::string("iconv -f ") + encoding + " -t CP866";
        EXPECT_NE(run.errors.find("quizres: other.res:1: text that is not a results block "
                                  "skipped (the file looks like " +
                                  std::string(encoding) + " text; convert it: " + command + ")"),
                  std::string::npos)
            << run.errors;
        // Runs the conversion that the message recommends and compares the result with the
        // original bytes, so the advice is tested as something that works and not just as wording.
        const tests_support::Outcome back = tests_support::runCommand(
            folder, {"iconv", "-f", encoding, "-t", "CP866", "other.res"});
        EXPECT_EQ(back.output, block) << "the command named does not give the file back";
    }
}

TEST(QuizresCommand, TheSummaryOfASmallClass) {
    const std::string folder = tests_support::makeFolder("quizres-summary");
    // Figures worked out by hand. Correct answers 1, 2, 2, 3: SD sqrt(2/3), kurtosis
    // 20/6 * 4.5 - 13.5 = 1.5. Groups of 1.08 students by the rest score: task 0 has the
    // rest scores 0, 1, 1/2, 1 with the answers 1, 0, 1, 1, so D = 1/2 - 1; DE -0.09375 /
    // 0.15625. No pair of tasks was got by ten students: no reliability. Nobody got a
    // «4», so its boundary is not shown.
    std::vector<results::StudentBlock> students = tests_results::randomClass(9, {4, 6, 3, 4, 0});
    // A cell is the task, the answer, the wrong frame chosen and the seconds. The generated
    // students supply the names and the rest of each block; what the expected figures are worked
    // out from is replaced here and in the loop below.
    students[0].cells = {
        {0, Answer::CORRECT, 0, 12}, {1, Answer::WRONG, 2, 30}, {2, Answer::TIMEOUT, 0, 0}};
    students[1].cells = {
        {0, Answer::WRONG, 2, 7}, {1, Answer::CORRECT, 0, 21}, {2, Answer::CORRECT, 0, 9}};
    students[2].cells = {
        {0, Answer::CORRECT, 0, 15}, {1, Answer::CORRECT, 0, 25}, {3, Answer::WRONG, 1, 30}};
    students[3].cells = {
        {0, Answer::CORRECT, 0, 5}, {1, Answer::CORRECT, 0, 5}, {2, Answer::CORRECT, 0, 5}};
    // The mean mark is (2 + 3 + 3 + 5) / 4 = 3.25. The times sort to 15, 37, 70, 102, so the
    // median lies halfway between 37 and 70, at 53.5.
    const int marks[] = {2, 3, 3, 5};
    const int used[] = {102, 37, 70, 15};
    for (size_t i = 0; i < students.size(); ++i) {
        // The count that came with the generated student belonged to the cells just replaced, so
        // it starts again from zero. The new cells give 1, 2, 2 and 3.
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
    // The seconds of task 0 sort to 5, 7, 12, 15 and give the median 9.5. Task 2 was put to three
    // students, but one ran out of time and has no seconds to count, so its median is that of 5
    // and 9, or 7. Task 3 was put once, which leaves p and the seconds known but no spread or
    // correlation, shown as dashes.
    EXPECT_EQ(run.output,
              "Test of 3 tasks\n"
              "Students: 4\n"
              "Marks: «5» 1, «4» 0, «3» 2, «2» 1; mean mark 3.25\n"
              "Median time used: 53.5 s\n"
              "Correct answers: mean 2.00, median 2.00, SD 0.82, skewness 0.00, kurtosis 1.50\n"
              "Share correct: mean 0.67, median 0.67, SD 0.27, skewness 0.00, kurtosis 1.50\n"
              "Reliability: not known: no pair of tasks was got by at least 10 students (of 4)\n"
              "Mark boundaries (the least number correct): «3» 2, «5» 3\n"
              "\n"
              "Class  Students  «5»  «4»  «3»  «2»  Mean mark  Mean share  Median s\n"
              "   9А         1    0    0    0    1       2.00        0.33       102\n"
              "   9Б         1    1    0    0    0       5.00        1.00        15\n"
              "   11         2    0    0    2    0       3.00        0.67      53.5\n"
              "\n"
              "Task  Put     p    SD      D      r     DE  Time-outs  Median s  Top wrong frame  "
              "Flags\n"
              "   0    4  0.75  0.50  -0.50  -0.52  -0.60          0       9.5  2 (1×)           "
              "few data\n"
              "   1    4  0.75  0.50   0.31   0.33   1.00          0        23  2 (1×)           "
              "few data\n"
              "   2    3  0.67  0.58   0.50   0.50   1.00          1         7  —                "
              "few data\n"
              "   3    1  0.00     —      —      —      —          0        30  1 (1×)           "
              "few data\n"
              "\n"
              "Flags: hard p < 0.2, easy p > 0.9, weak D < 0.2 (upper against lower 27 % of the\n"
              "students by their share correct over the other tasks), r<0 a negative corrected\n"
              "point-biserial correlation, frame: a wrong frame was chosen more often than the\n"
              "right one; few data: put to fewer than 10 students, no other flag. SD: the task's\n"
              "standard deviation; DE: discrimination efficiency, the covariance with the rest\n"
              "score over the most it could be; Guess: 1 / frames. Frames are numbered from 0.\n");
    // The Russian legend is longer in bytes than any line buffer: it ends whole.
    const tests_support::Outcome russian =
        quizres(folder, {"class.res"}, {{"LANG", "ru_RU.UTF-8"}});
    EXPECT_TRUE(
        russian.output.ends_with("других замечаний нет.\n"
                                 "СО: стандартное отклонение задачи; ЭД: эффективность "
                                 "различения, ковариация с\n"
                                 "остальными задачами от наибольшей возможной; "
                                 "угадывание: 1 / число рамок. Рамки\n"
                                 "нумеруются с 0.\n"))
        << russian.output;
}

}  // namespace

namespace {

TEST(QuizresCommand, OutputsAreWrittenWholeAndNeverOverAResultsFile) {
    const std::string folder = tests_support::makeFolder("quizres-outputs");
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(3, {5, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/class.res", block);
    tests_support::writeFile(folder + "/old.csv", "old");

    // An ordinary file that is already there is replaced. This call joins the name to the option
    // with an equals sign; the call further down passes it as a separate argument.
    tests_support::Outcome run = quizres(folder, {"--csv=old.csv", "class.res"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // With an output file asked for, the summary is not printed.
    EXPECT_EQ(run.output, "");
    const std::string table = tests_support::readFile(folder + "/old.csv");
    // The table opens with the UTF-8 byte-order mark, by which spreadsheet programs recognise the
    // encoding, and its columns are separated by semicolons.
    EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF№;"));
    // Five students and the heading line make six line ends, so the last line is closed too.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);

    // A directory in the place of the output cannot be replaced by a file, even by root, so the
    // failure does not depend on who runs the test.
    std::filesystem::create_directory(folder + "/report.csv");
    run = quizres(folder, {"--csv", "report.csv", "class.res"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("quizres: report.csv: cannot be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/report.csv"));
    // The dot at the end of the prefix keeps the directory report.csv itself out of the count;
    // only names that carry something after it are counted.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename().string().starts_with("report.csv.");
    EXPECT_EQ(files, 0u) << "a temporary file was left behind";
}

TEST(QuizresCommand, AnOutputNamingAnInputOrAnotherOutputIsRefused) {
    const std::string folder = tests_support::makeFolder("quizres-clash");
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(3, {5, 10, 5, 4, 0.1}));
    const std::string library = tests_support::readFile(tests_results::classroomFiles().library);
    tests_support::writeFile(folder + "/class.res", block);
    tests_support::writeFile(folder + "/lib.qzl", library);
    std::filesystem::create_directory(folder + "/sub");
    // The hard link is the same file under an unrelated name. No comparison of paths can show
    // that, so the program has to compare the files themselves.
    std::filesystem::create_hard_link(folder + "/class.res", folder + "/sub/linked.res");
    // The target of a symbolic link is resolved from the folder in which the link lies, so from
    // sub it takes the step up to reach the library.
    std::filesystem::create_symlink("../lib.qzl", folder + "/sub/lib-link.qzl");
    const std::string input = "is one of the results files; it is not overwritten\n";
    const std::string lib = "is the task library; it is not overwritten\n";
    const std::string twice = "is named for two outputs; one of them would be lost\n";
    // Each expected message repeats the path as it was typed and not the resolved one. The cases
    // spell the clash with a leading dot, through a link or by way of sub, and the library is
    // tried with the link on either side.
    const struct {
        std::vector<std::string> args;
        std::string errors;
    } cases[] = {
        {{"--csv", "./class.res"}, "quizres: ./class.res: " + input},
        {{"--html", "sub/linked.res"}, "quizres: sub/linked.res: " + input},
        {{"--library", "lib.qzl", "--csv", "lib.qzl"}, "quizres: lib.qzl: " + lib},
        {{"--library", "lib.qzl", "--xlsx", "sub/lib-link.qzl"},
         "quizres: sub/lib-link.qzl: " + lib},
        {{"--library", "sub/lib-link.qzl", "--html", "sub/../lib.qzl"},
         "quizres: sub/../lib.qzl: " + lib},
        {{"--csv", "out.csv", "--xlsx", "out.csv"}, "quizres: out.csv: " + twice},
        {{"--csv", "out.csv", "--html", "sub/../out.csv"}, "quizres: sub/../out.csv: " + twice},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("class.res");
        const tests_support::Outcome run = quizres(folder, args);
        EXPECT_EQ(run.exitCode, 2) << c.errors;
        // The comparison is exact: a clash is answered with one line and, unlike an unknown
        // option, without the usage line.
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(tests_support::readFile(folder + "/class.res"), block);
        EXPECT_EQ(tests_support::readFile(folder + "/lib.qzl"), library);
        // For the two cases with the same output named twice, out.csv does not exist yet, so the
        // clash has to be found from the paths. Its absence afterwards shows that the refusal came
        // before anything was written.
        EXPECT_FALSE(tests_support::fileExists(folder + "/out.csv"));
    }
}

// An output the user may not write is refused as cp refuses it; one the user may
// write (root may write any) keeps its mode and owner, as cp keeps them.
// A forgotten output name takes the next file named: one that holds results blocks or a
// task library is refused all the same; a pipe (as /dev/stdout) is written into, not
// replaced.
TEST(QuizresCommand, AnOutputHoldingResultsOrALibraryIsRefusedAndAPipeIsWrittenInto) {
    const std::string folder = tests_support::makeFolder("quizres-held-outputs");
    const std::string block =
        tests_results::resultsFile(tests_results::randomClass(3, {5, 10, 5, 4, 0.1}));
    tests_support::writeFile(folder + "/pc1.res", block);
    tests_support::writeFile(folder + "/pc2.res", block);
    const std::string library =
        tests_support::readFile(tests_results::classroomFiles().folder + "/quiz_lib.qzl");
    tests_support::writeFile(folder + "/other.qzl", library);
    // Here the first results file is swallowed as the value of the option and is no longer an
    // input, so the check against the inputs cannot catch it. The refusal has to come from looking
    // at what the file holds.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--html", "pc1.res", "pc2.res"},
         "quizres: pc1.res: holds results blocks; it is not overwritten\n"},
        {{"--slips", "other.qzl", "pc2.res"},
         "quizres: other.qzl: is a task library; it is not overwritten\n"},
    };
    for (const auto& c : cases) {
        const tests_support::Outcome run = quizres(folder, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_EQ(run.errors, c.error);
    }
    // An error message alone would not prove that nothing was written, so the contents are
    // compared as well.
    EXPECT_EQ(tests_support::readFile(folder + "/pc1.res"), block);
    EXPECT_EQ(tests_support::readFile(folder + "/other.qzl"), library);

    ASSERT_EQ(::mkfifo((folder + "/table.fifo").c_str(), 0600), 0);
    // Opening a pipe for writing blocks until someone reads, so cat is started first in the
    // background. The exit code is kept in status because wait would replace it, and the wait
    // makes sure that got.csv is complete before the test reads it.
    const tests_support::Outcome piped = tests_support::runCommand(
        folder, {"sh", "-c",
                 std::string("cat table.fifo > got.csv & ") + QUIZRES_PATH +
                     " --csv table.fifo pc1.res; status=$?; wait; exit $status"});
    EXPECT_EQ(piped.exitCode, 0) << piped.errors;
    EXPECT_TRUE(tests_support::readFile(folder + "/got.csv").starts_with("\xEF\xBB\xBF№;"));
    struct stat st = {};
    // lstat looks at the directory entry itself, so a link put in the place of the pipe would be
    // noticed as well.
    ASSERT_EQ(::lstat((folder + "/table.fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced by a file";
}

TEST(QuizresCommand, AReadOnlyOutputIsRefusedAndAWrittenOneKeepsItsModeAndOwner) {
    // The folder is opened to everyone, so the user without rights could create files in it. That
    // leaves the mode of kept.csv as the reason for the refusal expected at the end.
    const std::string folder = tests_support::makeFolder("quizres-read-only");
    ::chmod(folder.c_str(), 0777);
    tests_support::writeFile(
        folder + "/class.res",
        tests_results::resultsFile(tests_results::randomClass(3, {5, 10, 5, 4, 0.1})));
    tests_support::writeFile(folder + "/kept.csv", "old");
    ::chmod((folder + "/kept.csv").c_str(), 0444);
    std::vector<std::string> command = {QUIZRES_PATH, "--csv", "kept.csv", "class.res"};
    // The write permission bits do not hold root back. Run as root, the test first checks that the
    // file is written and keeps its mode 0444 and its owner, and then repeats the command as an
    // ordinary user; run by anyone else, it goes straight to the refusal.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((folder + "/kept.csv").c_str(), 65534, 65534), 0);
        const tests_support::Outcome run = quizres(folder, {"--csv", "kept.csv", "class.res"});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        struct stat st = {};
        ASSERT_EQ(::stat((folder + "/kept.csv").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_NE(tests_support::readFile(folder + "/kept.csv"), "old");
        // The successful run has replaced the content, so the old text is put back; the last check
        // compares with it.
        tests_support::writeFile(folder + "/kept.csv", "old");
        // Puts setpriv in front of the program. The group and the supplementary groups are given
        // up along with the user, or rights that root holds through them would remain. The new
        // user owns kept.csv, but mode 0444 denies writing to the owner too.
        command.insert(command.begin(),
                       {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    const tests_support::Outcome run =
        tests_support::runCommand(folder, command, {{"LANG", "C"}, {"LC_ALL", ""}});
    // The code is 1, as for an output that fails while being written; 2 is kept for command lines
    // that are refused.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "quizres: kept.csv: cannot be written (Permission denied)\n");
    EXPECT_EQ(tests_support::readFile(folder + "/kept.csv"), "old");
}

}  // namespace

namespace {

TEST(QuizresCommand, NeedsNothingOfTheEmulatedPcsWindow) {
    const tests_support::Outcome run = tests_support::runCommand(
        tests_support::makeFolder("quizres-needed"), {"readelf", "-d", QUIZRES_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // readelf -d lists the shared libraries that the program itself asks for. Finding one that it
    // does need shows that the list was really read, which gives the absence of SDL below its
    // meaning.
    EXPECT_NE(run.output.find("libxlsxwriter"), std::string::npos);
    EXPECT_EQ(run.output.find("SDL"), std::string::npos) << run.output;
}

}  // namespace

namespace {

TEST(QuizresCommand, TheOrderOfFilesAndBlocksChangesNoFigure) {
    const std::string folder = tests_support::makeFolder("quizres-order");
    // Three tasks of a library of four: many students share a rest score.
    std::vector<results::StudentBlock> students =
        tests_results::randomClass(21, {54, 4, 3, 4, 0.1});
    // A student who took the test twice: one name and number, other answers.
    students[30].name = students[3].name;
    // The two sittings now tie on name and number, so an order built on these alone would depend
    // on which was read first. The pair is also split: student 3 goes into the first file and
    // student 30 into the second.
    students[30].personalNumber = students[3].personalNumber;
    // Cuts the 54 students into three files of 18: 0 to 17, 18 to 35 and 36 to 53.
    for (int pc = 0; pc < 3; ++pc)
        tests_support::writeFile(folder + "/pc" + std::to_string(pc + 1) + ".res",
                                 tests_results::resultsFile({students.begin() + 18 * pc,
                                                             students.begin() + 18 * (pc + 1)}));
    // Turned round only after the three files are written, so the fourth file holds the same
    // blocks with the last one first. Changing the order of the files alone would leave the order
    // within each of them untested.
    std::reverse(students.begin(), students.end());
    tests_support::writeFile(folder + "/reversed.res", tests_results::resultsFile(students));
    const std::vector<std::string> orders[] = {
        {"pc1.res", "pc2.res", "pc3.res"}, {"pc3.res", "pc2.res", "pc1.res"}, {"reversed.res"}};
    std::string summary, page;
    for (const std::vector<std::string>& files : orders) {
        const tests_support::Outcome run = quizres(folder, files);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::vector<std::string> args = {"--html", "report.html"};
        args.insert(args.end(), files.begin(), files.end());
        ASSERT_EQ(quizres(folder, args).exitCode, 0);
        const std::string html = tests_support::readFile(folder + "/report.html");
        // The first order supplies the summary and the report that the other two are compared
        // with. Its output cannot be empty, so an empty summary marks the first round.
        if (summary.empty()) {
            summary = run.output;
            page = html;
            continue;
        }
        EXPECT_EQ(run.output, summary) << files[0];
        // Compared inside EXPECT_TRUE, so that a difference does not print two whole pages into
        // the test log.
        EXPECT_TRUE(html == page) << files[0] << ": the report differs";
    }
}

TEST(QuizresCommand, AClassAndASpanOfDatesAreChosen) {
    const std::string folder = tests_support::makeFolder("quizres-select");
    const std::vector<results::StudentBlock> students =
        tests_results::randomClass(22, {60, 10, 5, 4, 0.1});
    tests_support::writeFile(folder + "/year.res", tests_results::resultsFile(students));
    // Works out the expected line from the generated blocks themselves. Names are stored in CP866
    // and end with the class; the space put before the group keeps 9Б from matching a class such
    // as 19Б. Just the day of a date is compared, so the dates must lie in the month that the
    // cases name, and 1 to 30 takes in the whole of it.
    const auto count = [&](const std::string& group, int fromDay, int toDay) {
        int n = 0;
        for (const results::StudentBlock& s : students) {
            const std::string name = platform::charset::toUtf8(s.name.data(), s.name.size());
            n += (group.empty() || name.ends_with(" " + group)) && s.date.day >= fromDay &&
                 s.date.day <= toDay;
        }
        return "Students: " + std::to_string(n) + "\n";
    };
    // The lower-case letter must choose the same class as the capital one, both days of a span
    // belong to it, and a class and a date together narrow the choice. Options are given with an
    // equals sign and with a space in turn.
    const struct {
        std::vector<std::string> args;
        std::string students;
    } cases[] = {
        {{"--group", "9Б"}, count("9Б", 1, 30)},
        {{"--group=9б"}, count("9Б", 1, 30)},
        {{"--from", "2026-09-10", "--to=2026-09-20"}, count("", 10, 20)},
        {{"--group", "10В", "--from", "2026-09-15"}, count("10В", 15, 30)},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("year.res");
        const tests_support::Outcome run = quizres(folder, args);
        EXPECT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.errors;
        // The line breaks on both sides pin the whole line: a count of 1 does not match a line
        // that says 12.
        EXPECT_NE(run.output.find("\n" + c.students), std::string::npos)
            << c.args[0] << " " << c.students << run.output.substr(0, 60);
    }
    tests_support::Outcome run = quizres(folder, {"--group", "5Я", "year.res"});
    // The command line is valid but chooses nothing, so the code is 1 as for files without blocks.
    // The malformed dates below are refused with 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "quizres: no results block of the class and dates chosen\n");
    // A month that does not exist, another order of the parts, and a right date with a character
    // too many, which a reader that stops after the day would let through.
    for (const char* date : {"2026-13-01", "1.9.2026", "2026-09-01x"}) {
        run = quizres(folder, {"--to", date, "year.res"});
        EXPECT_EQ(run.exitCode, 2) << date;
        EXPECT_TRUE(run.errors.starts_with("quizres: --to: needs a date YYYY-MM-DD\n")) << date;
    }
}

}  // namespace
