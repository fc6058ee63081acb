// A student's whole test: answers right, wrong and timed out, the total time running
// out, the memory prompt, and the results block in a file, on the printer and on the
// console.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

using tests_runner::crlfText;
using tests_runner::runQuizrun;

// Must equal the QUIZ_SEED that runQuizrun sets by default; otherwise firstStudentTasks predicts a
// different draw from the one the run makes.
constexpr uint32_t SEED = 7;

const std::string TOP =
    "╔═════╤════════════════════════════════════════╤════════════════════╤════════╗\r\n";
// Seven cells of three columns make a row, which is why the tests below count fillers up to seven
// or fourteen. Some letters are Latin look-alikes, as in "Bap"; the comparison is byte for byte,
// so retyping them in Cyrillic breaks it.
const std::string HEADER =
    "╠═══╤═╧╤═══╦═══╤══╤═══╦═══╤══╤═══╦═══╤══╤═══╦══╧╤══╤═══╦═══╤══╤═══╦═╧═╤══╤═══╣\r\n"
    "║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║\r\n"
    "╠═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╣\r\n";
// The last byte is the Ctrl-Z end marker, which readCp866 leaves in place, so this matches only
// where a results file really ends.
const std::string BOTTOM =
    "╚═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╝\r\n\x1A";
// Has to stay below BOTTOM: globals of one file are initialised in the order they are defined, and
// this one reads BOTTOM while it is being built.
const std::string SHOWN_BOTTOM = BOTTOM.substr(0, BOTTOM.size() - 1) + "→";  // the marker shown
const std::string FAREWELL = "ДО СВИДАНИЯ! .\r\nВсего Вам доброго !       .\r\n";

// One frame each, so that Enter answers the marked frame whatever was drawn.
tests_runner::TaskSpec oneFrame(int correct) {
    tests_runner::TaskSpec task;
    task.frames = {{200, 30, 100, 150}};
    task.correct = correct;
    return task;
}

// Gives each test a folder of its own. A test writes its library there as lib.qzl, the name that
// writeConfig puts in front of whatever keys the test passes.
class SessionTest : public ::testing::Test {
   protected:
    void SetUp() override { folder = tests_runner::testFolder(); }
    void writeConfig(std::vector<std::string> lines) {
        lines.insert(lines.begin(), "Libname lib.qzl");
        tests_support::writeFile(folder + "/QUIZCONF", crlfText(lines));
    }
    std::string folder;
};

// Identifies student 12, Иванов, without a roster and without appending.
const std::string STUDENT = "type 12\nkey Enter\ntype Иванов Пётр 9Б\nkey Enter\nkey Esc\n";

// The three answers take 3, 5 and 10 seconds, the last being the whole TaskTime, hence the 18
// seconds in the block. One right answer reaches Mark3 but not Mark4, so the mark is 3.
TEST_F(SessionTest, RightWrongAndTimedOutAnswersMakeTheBlock) {
    // Task 2 is answered wrong: its first frame marked is the right one, the next frame 0.
    tests_runner::TaskSpec twoFrames;
    // Space moves the mark from frame 1 to frame 0, so Enter gives the wrong answer and the
    // block's second cell shows 0.
    twoFrames.correct = 1;
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0), oneFrame(0), twoFrames});
    runner::Choice choice;
    // Checked before the run because the key script depends on it: the task with two frames has to
    // come second, where Space is pressed.
    ASSERT_EQ(tests_runner::firstStudentTasks(SEED, 3, 3, &choice), (std::vector<int>{0, 2, 1}));
    writeConfig({"ManyTask 3", "Mark3 1", "Mark4 2", "Mark5 3", "TotalTime 300", "TaskTime 10",
                 "ShowTime 5", "Output out.res", "Show-Yes 2"});
    // The wait of 30 seconds outlasts the 10 allowed for the third task, which therefore ends
    // without an answer.
    tests_support::Outcome run =
        runQuizrun(folder, STUDENT +
                               "wait 3\nkey Enter\nwait 6\nkey Space\nkey Enter\nwait "
                               "30\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::string block =
        TOP + "║   12│Иванов Пётр 9Б                        3 │ 1 из 3  за  18 ceк │ 1/09/26║\r\n" +
        HEADER +
        "║  0│Ok│  3║  2│ 0│  5║  1│#Bpeмя║...│..│...║...│..│...║...│..│...║...│..│...║\r\n" +
        BOTTOM;
    EXPECT_EQ(tests_runner::readCp866(folder + "/out.res"), block);
    // On the screen the end marker appears as an arrow, and the farewell must follow it with
    // nothing in between.
    std::string shown = block.substr(0, block.size() - 1) + "→";
    EXPECT_NE(run.output.find(shown + FAREWELL), std::string::npos) << run.output;
}

TEST_F(SessionTest, KeysScriptedWithoutWaitsAnswerEveryTask) {
    // No key is typed into the title's or the verdict's second, so each Enter answers.
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0), oneFrame(0)});
    writeConfig({"ManyTask 2", "Output out.res", "Show-Yes 2"});
    tests_support::Outcome run = runQuizrun(folder, STUDENT + "key Enter\nkey Enter\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    // The script never waits, yet the two answers are counted as 2 seconds in all.
    EXPECT_NE(tests_runner::readCp866(folder + "/out.res").find("│ 2 из 2  за   2 ceк │"),
              std::string::npos);
}

// Eight tasks do not fit a row of seven cells, so each block gets a second row with one answer in
// it. The second student's block must join the first one in the same file.
TEST_F(SessionTest, EightTasksForTwoStudentsAppendTwoBlocks) {
    std::vector<tests_runner::TaskSpec> tasks(8, oneFrame(0));
    tests_runner::makeLibrary(folder + "/lib.qzl", tasks);
    writeConfig({"ManyTask 8", "TaskTime 20", "Output out.res", "Show-Yes 1"});
    std::string answers;
    for (int i = 0; i < 8; ++i) answers += "wait 1.5\nkey Enter\n";
    // The Space between the two halves takes the runner from the first student's results to the
    // next student's identification.
    tests_support::Outcome run =
        runQuizrun(folder, STUDENT + answers + "key Space\n" + STUDENT + answers + "key Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::string file = tests_runner::readCp866(folder + "/out.res");
    auto count = [&file](const std::string& part) {
        int n = 0;
        // Searches on from one byte after each match, so neighbouring fillers are all counted.
        for (size_t at = file.find(part); at != std::string::npos; at = file.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(TOP), 2);
    EXPECT_EQ(count("│ 8 из 8  за "), 2);
    // Two rows hold 14 cells and 8 are used, which leaves 6 in each block and 12 in the file.
    EXPECT_EQ(count("║...│..│..."), 12);  // six fillers after each block's eighth cell
    EXPECT_EQ(count("│Ok│"), 16);
    EXPECT_EQ(count("\x1A"), 1);  // the first block's marker was replaced
    // Together with the single marker counted above, this proves that the marker left is the one
    // at the very end of the file.
    EXPECT_EQ(file.substr(file.size() - BOTTOM.size()), BOTTOM);
}

TEST_F(SessionTest, UsageIsLoggedWhenTheResultsAreWritten) {
    // One line for the student who was tested, none for the turn nobody came to.
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0)});
    writeConfig({"ManyTask 1", "Output out.res", "Show-Yes 1"});
    tests_support::Outcome run =
        runQuizrun(folder, STUDENT + "wait 2\nkey Enter\nkey Space\nkey Esc\n", {},
                   {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(run.exitCode, 0);
    std::string log = tests_support::readFile(folder + "/events.log");
    EXPECT_EQ(tests_runner::usageByStudent(log).size(), 1u) << log;
    // The usage line has to come straight after the switch back to text mode, that is, once the
    // task screen is gone.
    EXPECT_NE(log.find("mode text\nstudent 1 free "), std::string::npos) << log;
    // 0x3920 is the BIOS code of Space, the key that calls the next student; the usage must be
    // logged before it, not at the end of the run.
    EXPECT_LT(log.find("student 1 free "), log.rfind("key 0x3920")) << log;
}

// The first task uses up its 10 seconds and the second is cut off after 5 more, when the total of
// 15 is reached. The message counts the one task that ran its full time, while the block counts
// right answers and so says 0 of 3.
TEST_F(SessionTest, TotalTimeRunsOut) {
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(3));
    writeConfig({"ManyTask 3", "TotalTime 15", "TaskTime 10", "Output out.res", "Show-Yes 1"});
    tests_support::Outcome run = runQuizrun(folder, STUDENT + "wait 40\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find("За 15 секунд, отпущенных на 3 задач, Вы успели решить только 1\r\n" + TOP),
        std::string::npos)
        << run.output;
    std::string file = tests_runner::readCp866(folder + "/out.res");
    EXPECT_NE(file.find("│ 0 из 3  за  15 ceк │"), std::string::npos) << file;
    EXPECT_NE(file.find("│#Bpeмя║"), std::string::npos);
    // Five fillers up to the end of the row leave two used cells: the task that timed out and the
    // one that was cut off. The third task was never reached and gets no cell.
    EXPECT_NE(file.find("│#Bpeмя║...│..│...║...│..│...║...│..│...║...│..│...║...│..│...║\r\n"),
              std::string::npos)
        << file;
}

// Each added line takes 71 bytes, 70 one-byte letters and the terminator. Thirty of them need 2130
// bytes, more than the 1024 the run is given, so neither task can be loaded.
TEST_F(SessionTest, ShortMemoryOffersOtherTasks) {
    tests_runner::TaskSpec large = oneFrame(0);
    std::string text;
    for (int i = 0; i < 70; ++i) text += "Ж";
    for (int i = 0; i < 30; ++i) large.lines.push_back({8, 20 + 10 * i, 14, text});
    tests_runner::makeLibrary(folder + "/lib.qzl", {large, large});
    writeConfig({"ManyTask 2", "Output out.res", "Show-Yes 1"});
    // Space asks for another task, which is just as large, so the prompt comes a second time; Esc
    // then leaves the run.
    tests_support::Outcome run =
        runQuizrun(folder, STUDENT + "key Space\nkey Esc\n", {}, {{"QUIZ_MEMORY", "1024"}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    std::string prompt = "Невозможно выделить 3 кбайт памяти для загрузки варианта N ";
    size_t first = run.output.find(prompt);
    // Fatal because the next search starts at first + 1, which would wrap round to 0 if nothing
    // had been found.
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(prompt, first + 1), std::string::npos);
    EXPECT_NE(run.output.find(" !\r\nОсталось всего 976 байт.\r\n<ESC> - аварийный выход.\r\n"
                              "Любая другая клавиша - выбрать другой вариант для загрузки.\r\n"),
              std::string::npos)
        << run.output;
    // The emergency exit comes before any answer, so no results file may appear.
    EXPECT_FALSE(tests_support::fileExists(folder + "/out.res"));
}

TEST_F(SessionTest, MemoryPromptAfterATaskIsOnTheTextScreen) {
    // The prompt for the second task is shown in text mode, not under the first task's screen.
    tests_runner::TaskSpec large = oneFrame(0);
    // With these lines the task needs over 2130 bytes, so the 2048 given to the run are enough for
    // the small first task but not for this one.
    for (int i = 0; i < 30; ++i) large.lines.push_back({8, 20 + 10 * i, 14, std::string(70, 'W')});
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0), large});
    runner::Choice choice;
    // The small task must be drawn first; in the other order the prompt would come before any task
    // screen and the test would show nothing.
    ASSERT_EQ(tests_runner::firstStudentTasks(SEED, 2, 2, &choice), (std::vector<int>{0, 1}));
    writeConfig({"ManyTask 2", "Output out.res", "Show-Yes 1"});
    tests_support::Outcome run =
        runQuizrun(folder, STUDENT + "key Enter\nsnap prompt.png\nscreen prompt.txt\nkey Esc\n", {},
                   {{"QUIZ_MEMORY", "2048"}, {"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Task screens are 350 rows high, so a height of 400 shows that the picture was taken in text
    // mode.
    EXPECT_EQ(tests_support::readPng(folder + "/prompt.png").height, 400);
    EXPECT_NE(tests_support::readFile(folder + "/prompt.txt").find("Невозможно выделить 3 кбайт"),
              std::string::npos);
    std::string log = tests_support::readFile(folder + "/events.log");
    // The order matters: the answer is journalled and the mode switched before the picture of the
    // prompt is taken.
    EXPECT_NE(log.find("mode 1\nkey 0x1C0D\njournal 1\nmode text\nsnap prompt.png\n"),
              std::string::npos)
        << log;
}

// The keys are typed after the answer and before the final Esc, so they meet the printer prompts;
// prompts is how often the not-ready text must appear.
struct PrinterCase {
    const char* what;
    const char* status;
    std::string keys;
    bool printed;
    int prompts;
};

// When the printer is off line, Space tests it again and brings up a second prompt, Esc gives up
// printing, and Enter prints without another test.
TEST_F(SessionTest, PrinterIsTestedBeforePrinting) {
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0)});
    writeConfig({"ManyTask 1", "Output LPT1", "Show-Yes 1"});
    const PrinterCase cases[] = {
        {"ready", "ready", "", true, 0},
        {"off line, Esc drops the printing", "offline", "key Space\nkey Esc\n", false, 2},
        {"off line, Enter prints all the same", "offline", "key Enter\n", true, 1},
    };
    const std::string notReady =
        "**** Принтер не готов !\r\n<ESC>  - отказаться от печати.\r\n<Ввод> - начать печатать.\r\n"
        "Другая клавиша - проверить готовность.\r\n";
    for (const PrinterCase& c : cases) {
        // The first five characters of the keys, "key S" or "key E", keep the two off-line cases
        // apart; with the status alone they would share one file, and one could read what the
        // other printed.
        std::string printer = folder + "/printed-" + c.status + c.keys.substr(0, 5);
        tests_support::Outcome run =
            runQuizrun(folder, STUDENT + "wait 2\nkey Enter\n" + c.keys + "key Esc\n", {},
                       {{"QUIZ_PRINTER", printer}, {"QUIZ_PRINTER_STATUS", c.status}});
        EXPECT_EQ(run.exitCode, 0) << c.what << run.output;
        EXPECT_NE(run.output.find("Внимание! Результаты будут направлены на принтер.\r\n"),
                  std::string::npos)
            << c.what;
        int prompts = 0;
        for (size_t at = run.output.find(notReady); at != std::string::npos;
             at = run.output.find(notReady, at + 1))
            ++prompts;
        EXPECT_EQ(prompts, c.prompts) << c.what;
        std::string printed = tests_support::readFile(printer);  // UTF-8 text
        // The search from position 0 is a test for the prefix. It also guards back(), which must
        // not be called on an empty string, as when nothing was printed.
        EXPECT_EQ(printed.rfind(TOP, 0) == 0 && printed.back() == '\f', c.printed)
            << c.what << printed;
    }
}

// One copy is the results shown to the student and the other is the output itself, since CON is
// the screen.
TEST_F(SessionTest, ConsoleOutputShowsTheBlockTwice) {
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0)});
    writeConfig({"ManyTask 1", "Output CON", "Show-Yes 1"});
    tests_support::Outcome run = runQuizrun(folder, STUDENT + "wait 2\nkey Enter\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 0);
    size_t first = run.output.find(TOP);
    ASSERT_NE(first, std::string::npos);
    // Points just past the arrow of the first copy; the second must start exactly there.
    size_t end = run.output.find(SHOWN_BOTTOM, first) + SHOWN_BOTTOM.size();
    std::string block = run.output.substr(first, end - first);
    EXPECT_EQ(run.output.substr(end, block.size()), block);
}

// The fault is one environment variable for the run. The case of the unopenable output needs none,
// so it passes the default seed again, which changes nothing.
struct FailedOutputCase {
    const char* what;
    std::string output;  // the Output key
    std::pair<std::string, std::string> fault;
    bool kept;  // in unprinted.res; otherwise the screen says the result is written nowhere
};

// A results file another PC keeps locked (a frozen runner) for four seconds: after
// three the screen says it is busy, the answers stay in the journal meanwhile, and the
// block is appended once the lock is let go.
TEST_F(SessionTest, AResultsFileLockedByAnotherPcIsSaidBusyAndWaitedFor) {
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0)});
    writeConfig({"ManyTask 1", "Output out.res", "Show-Yes 2"});
    const std::string before = platform::charset::fromUtf8("Результаты 9Б\r\n\x1A");
    tests_support::writeFile(folder + "/out.res", before);
    // The lock belongs to the open file description, not to the process. Without O_CLOEXEC the
    // runner would inherit the descriptor and keep the lock alive after it is closed here.
    const int held = open((folder + "/out.res").c_str(), O_RDWR | O_CLOEXEC);
    // The zeroed start and length cover the whole file, and this kind of lock requires l_pid to be
    // 0.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(held, F_OFD_SETLK, &whole), 0);
    library::JournalRecord journal;
    bool journaledWhileWaiting = false;
    // Runs beside the test because runQuizrun returns only when the runner ends. The journal is
    // read just before the close, while the lock is still held, so a record found there was
    // written during the wait.
    std::thread frozenPc([&] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        journaledWhileWaiting = tests_runner::journalIn(folder, &journal) && journal.answered == 1;
        close(held);
    });
    const tests_support::Outcome run = runQuizrun(folder, STUDENT + "wait 2\nkey Enter\nkey Esc\n");
    // Joined before journaledWhileWaiting is read, since the thread writes it.
    frozenPc.join();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string said = "Файл out.res занят: в него пишет другой компьютер. Ожидание...\r\n";
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    // First and last match are the same, so the notice is shown once and not repeated during the
    // wait.
    EXPECT_EQ(run.output.find(said), run.output.rfind(said));
    EXPECT_TRUE(journaledWhileWaiting);
    const std::string results = tests_runner::readCp866(folder + "/out.res");
    // The block takes the place of the old Ctrl-Z: it starts right after the heading's line end.
    EXPECT_TRUE(results.starts_with("Результаты 9Б\r\n" + TOP)) << results;
    EXPECT_TRUE(results.ends_with(BOTTOM)) << results;
}

TEST_F(SessionTest, ResultsThatCannotBeWrittenAreKeptInUnprintedRes) {
    // The results file is left as it was, byte for byte, and the block goes whole to
    // unprinted.res, which the farewell names; when that fails too, the screen says so.
    tests_runner::makeLibrary(folder + "/lib.qzl", {oneFrame(0)});
    const std::string before = platform::charset::fromUtf8("Результаты 9Б\r\n\x1A");
    const std::string earlier = platform::charset::fromUtf8("Раньше\r\n\x1A");
    writeConfig({"ManyTask 1", "Output out.res", "Show-Yes 1"});
    tests_support::writeFile(folder + "/out.res", before);
    const std::string answer = STUDENT + "wait 2\nkey Enter\n";
    // A run without faults supplies the block that the failing runs, given the same keys, must
    // save.
    ASSERT_EQ(runQuizrun(folder, answer + "key Esc\n").exitCode, 0);
    // The block overwrites the old end marker, so it starts one byte before the old length: the
    // heading is 16 bytes in CP866, and the block begins at offset 15.
    const std::string block =
        tests_support::readFile(folder + "/out.res").substr(before.size() - 1);
    const FailedOutputCase cases[] = {
        // File calls: 1 closes the configuration, 2 to 6 make the answer journal (create,
        // write, commit, rename, commit the folder), 7 to 10 write it twice (after the draw
        // and after the answer: write, commit), 11 to 13 write, commit and close the block.
        {"a write that fails once", "out.res", {"QUIZ_FAIL_CALL", "11:once"}, true},
        {"a write cut off half-way", "out.res", {"QUIZ_FAIL_CALL", "11:half"}, true},
        {"a commit that fails", "out.res", {"QUIZ_FAIL_CALL", "12:once"}, true},
        {"a close that fails", "out.res", {"QUIZ_FAIL_CALL", "13:half"}, true},
        {"an output that cannot be opened", "absent/out.res", {"QUIZ_SEED", "7"}, true},
        {"a disk that stays full", "out.res", {"QUIZ_FAIL_WRITE", "1"}, false},
    };
    // Both files are written anew for each case, so nothing carries over from the case before.
    for (const FailedOutputCase& c : cases) {
        writeConfig({"ManyTask 1", "Output " + c.output, "Show-Yes 1"});
        tests_support::writeFile(folder + "/out.res", before);
        tests_support::writeFile(folder + "/unprinted.res", earlier);
        // When the block could be saved nowhere, the screen waits for a key so that the student
        // can copy the result; the extra Space answers that.
        tests_support::Outcome run =
            runQuizrun(folder, answer + (c.kept ? "" : "key Space\n") + "key Esc\n", {}, {c.fault});
        EXPECT_EQ(run.exitCode, 0) << c.what << run.output;
        EXPECT_EQ(tests_support::readFile(folder + "/out.res"), before) << c.what;
        // A saved block is appended in the same way, over the end marker of the earlier text. If
        // saving fails as well, the earlier text must be unchanged.
        EXPECT_EQ(tests_support::readFile(folder + "/unprinted.res"),
                  c.kept ? earlier.substr(0, earlier.size() - 1) + block : earlier)
            << c.what;
        const std::string said =
            c.kept ? "Результат сохранён в файле unprinted.res\r\n"
                   : "Результат не записан ни в out.res, ни в unprinted.res!\r\nПерепишите его с "
                     "экрана и нажмите любую клавишу.\r\n";
        EXPECT_NE(run.output.find(SHOWN_BOTTOM + said + FAREWELL), std::string::npos)
            << c.what << run.output;
    }
    // With no unprinted.res before, a disk that stays full leaves none, not an empty one.
    std::remove((folder + "/unprinted.res").c_str());
    writeConfig({"ManyTask 1", "Output out.res", "Show-Yes 1"});
    const tests_support::Outcome full =
        runQuizrun(folder, answer + "key Space\nkey Esc\n", {}, {{"QUIZ_FAIL_WRITE", "1"}});
    EXPECT_EQ(full.exitCode, 0) << full.output;
    EXPECT_FALSE(tests_support::fileExists(folder + "/unprinted.res"));
}

}  // namespace
