// Identification at the console: the personal number, the roster found, denied and not
// found, and new students appended to a roster that exists or is created.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/runner/runner_scenario.h"

namespace {

using tests_runner::crlfText;
using tests_runner::runQuizrun;

// The entries differ on purpose: blanks before the number, a tab or a blank after the dot, a tab
// inside a name, and a stray 5 before Сидоров that the runner leaves out when it asks. The heading
// has no number and is only shown. The Ctrl-Z at the end is the end marker that an append has to
// move.
const std::string ROSTER =
    crlfText({"Список группы 9Б", "   12. Иванов И. 9Б", "7.\tПетров\tП. 9А", "  3. 5 Сидоров"}) +
    "\x1A";

// Gives every test its own folder with a library but no configuration, so a test has to write
// QUIZCONF before it runs the program.
class RosterTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(2));
    }
    // An empty persons leaves the Persons line out altogether, which makes the runner fall back to
    // students.nam.
    void writeConfig(const std::string& persons) {
        std::vector<std::string> lines = {"Libname lib.qzl", "ManyTask 1", "Show-Yes 1",
                                          "Output out.res"};
        if (!persons.empty()) lines.push_back("Persons " + persons);
        tests_support::writeFile(folder + "/QUIZCONF", crlfText(lines));
    }
    std::string folder;
};

// Esc during the task ends the run before anything of the test is written.
const std::string ABANDON = "wait 2\nkey Esc\n";

// The first Enter ends the number and the second confirms the name. Exit code 1 comes from
// ABANDON, which breaks off a test already started; a run left at the prompts ends with 0.
TEST_F(RosterTest, FoundAndConfirmed) {
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    tests_support::Outcome run = runQuizrun(folder, "type 12\nkey Enter\nkey Enter\n" + ABANDON);
    EXPECT_EQ(run.exitCode, 1);
    // The roster is echoed line by line as it is searched, and the question follows the matching
    // line at once: the entries for 7 and 3 must not appear in between.
    EXPECT_NE(run.output.find("Список группы 9Б\r\n   12. Иванов И. 9Б\r\n"
                              "Вы Иванов И. 9Б ?\r\nНажмите <Ввод> если это верно.\r\n"),
              std::string::npos)
        << run.output;
    // The good-luck message belongs to new students, so a student found in the roster must not see
    // it.
    EXPECT_EQ(run.output.find("ЖЕЛАЮ ВАМ УДАЧИ"), std::string::npos);
    EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"), ROSTER);
    EXPECT_FALSE(tests_support::fileExists(folder + "/out.res"));
}

// Space instead of Enter denies the name and brings the number prompt back. Number 7 stands before
// 3 in the roster, so the second search succeeds only if it starts from the top again.
TEST_F(RosterTest, DeniedThenFoundFromTheFirstLineAgain) {
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    tests_support::Outcome run = runQuizrun(
        folder, "type 3\nkey Enter\nkey Space\ntype 7\nkey Enter\nkey Enter\n" + ABANDON);
    EXPECT_EQ(run.exitCode, 1);
    std::string denied =
        "Вы Сидоров ?\r\nНажмите <Ввод> если это верно.\r\n"
        "Если вы ошиблись номером - введите его заново.\r\n\r\n";
    // Later searches start at this position, so the heading has to be printed a second time after
    // the denial; its first printing does not count.
    size_t at = run.output.find(denied);
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Список группы 9Б\r\n", at), std::string::npos);
    EXPECT_NE(run.output.find("Вы Петров\tП. 9А ?\r\n", at), std::string::npos);
}

// With no match the whole roster is echoed before the name is asked. Space at the good-luck
// message agrees to the append, where Esc would decline it.
TEST_F(RosterTest, NotFoundIsAppendedInPlaceOfTheEndMarker) {
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    tests_support::Outcome run = runQuizrun(
        folder, "type 99\nkey Enter\ntype Кузнецов К. 9В ╬\nkey Enter\nkey Space\n" + ABANDON);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("  3. 5 Сидоров\r\n\r\nВаша Фамилия и  N группы?:\r\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ЖЕЛАЮ ВАМ УДАЧИ !            .\r\n    НАЖМИТЕ <ESC>    \r\n"),
              std::string::npos);
    // The old Ctrl-Z is gone from before the new line and one stands at the end. The number is
    // right-aligned to five columns and followed by a dot and a tab.
    EXPECT_EQ(tests_runner::readCp866(folder + "/roster.nam"),
              "Список группы 9Б\r\n   12. Иванов И. 9Б\r\n7.\tПетров\tП. 9А\r\n  3. 5 Сидоров\r\n"
              "   99.\tКузнецов К. 9В ╬\r\n\x1A");
}

TEST_F(RosterTest, TheGoodLuckLineCoversALongNameTypedUnderIt) {
    // 37 characters, the most a name takes; the good-luck words are 30.
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    tests_support::Outcome run =
        runQuizrun(folder,
                   "type 99\nkey Enter\ntype Константинопольский-Длинноимённый 9\nkey Enter\n"
                   "screen luck.txt\n" +
                       ABANDON);
    // The saved screen is checked rather than the output, because the output still holds the typed
    // name after it has been covered. The line end right after the dot shows that nothing of the
    // longer name sticks out.
    const std::string screen = tests_support::readFile(folder + "/luck.txt");
    EXPECT_NE(screen.find("Ваша Фамилия и  N группы?:\nЖЕЛАЮ ВАМ УДАЧИ !            .\n    "
                          "НАЖМИТЕ <ESC>\n"),
              std::string::npos)
        << screen;
}

TEST_F(RosterTest, LinesAddedByOtherToolsAreKeptAndFound) {
    // Lines added after the end marker (cat >>, LF line ends) are read and kept, and a
    // last line without its line end is not glued to the new entry.
    writeConfig("roster.nam");
    const std::string body = ROSTER.substr(0, ROSTER.size() - 1);
    const std::string added =
        crlfText({"   50.\tКотов"}) + platform::charset::fromUtf8("   51.\tЛисин Л.\n");
    const std::string unended = platform::charset::fromUtf8("   51.\tЛисин Л.");
    const std::string newcomer = "type 99\nkey Enter\ntype Волков\nkey Enter\nkey Space\n";
    struct AddedCase {
        const char* what;
        std::string before;
        std::string after;
    };
    // In the first case the old marker stays where it is, in the middle of the file, and the new
    // entry goes after the added lines with a marker of its own. In the second a CR LF is put in
    // before the entry.
    const AddedCase cases[] = {
        {"after the marker", ROSTER + added,
         ROSTER + added + crlfText({"   99.\tВолков"}) + "\x1A"},
        {"no line end at the end", body + unended,
         body + unended + "\r\n" + crlfText({"   99.\tВолков"}) + "\x1A"},
    };
    for (const AddedCase& c : cases) {
        tests_support::writeFile(folder + "/roster.nam", c.before);
        // Student 51 is on the last line in both cases, once past the marker and once without a
        // line end. Finding him writes nothing to the roster, so the next run still starts from
        // c.before.
        tests_support::Outcome found =
            runQuizrun(folder, "type 51\nkey Enter\nkey Enter\n" + ABANDON);
        EXPECT_NE(found.output.find("Вы Лисин Л. ?"), std::string::npos) << c.what << found.output;
        runQuizrun(folder, newcomer + ABANDON);
        EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"), c.after) << c.what;
    }
}

// Two students sit in one run: the first is added and finishes the test, then Space goes on to the
// next, who types the same number. The second must be found in the file just created, and the file
// must hold the entry only once.
TEST_F(RosterTest, NoRosterKeyCreatesStudentsNamAndFindsTheNextStudentThere) {
    writeConfig("");
    std::string student =
        "type 4321\nkey Enter\ntype Орлова\nkey Enter\nkey Space\nwait 2\nkey Enter\n";
    tests_support::Outcome run =
        runQuizrun(folder, student + "key Space\ntype 4321\nkey Enter\nkey Enter\n" + ABANDON);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(tests_runner::readCp866(folder + "/students.nam"), " 4321.\tОрлова\r\n\x1A");
    EXPECT_NE(run.output.find(" 4321.\tОрлова\r\nВы Орлова ?\r\n"), std::string::npos)
        << run.output;
}

TEST_F(RosterTest, AnAbsentRosterIsSaidAndMadeOneThatCannotBeOpenedSaidAsSuch) {
    // A folder under the roster's name exists but cannot be opened as a file, which sets it apart
    // from a roster that is absent.
    std::filesystem::create_directory(folder + "/folder.nam");
    const struct {
        const char* roster;
        std::string said;
        std::string left;  // the roster after the student was added
    } cases[] = {
        {"absent.nam", "Не найден файл-список : absent.nam", "    5.\tЛебедев\r\n\x1A"},
        {"folder.nam", "Не удаётся открыть файл-список folder.nam: доступ запрещён (или это папка)",
         ""},
    };
    // Either message is followed by the name question, so a bad roster does not stop the student.
    // An empty left skips the check of the file, as a folder has no contents to read.
    for (const auto& c : cases) {
        writeConfig(c.roster);
        tests_support::Outcome run =
            runQuizrun(folder, "type 5\nkey Enter\ntype Лебедев\nkey Enter\nkey Space\n" + ABANDON);
        EXPECT_NE(
            run.output.find("\t!\t!\tОшибка!\r\n" + c.said + "\r\nВаша Фамилия и  N группы?:\r\n"),
            std::string::npos)
            << run.output;
        if (!c.left.empty()) {
            EXPECT_EQ(tests_runner::readCp866(folder + "/" + c.roster), c.left);
        }
    }
}

TEST_F(RosterTest, EscAtThePromptsEndsTheRunAndWritesNothing) {
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    const char* scripts[] = {"key Esc\n", "type 99\nkey Enter\nkey Esc\n",
                             "type 99\nkey Enter\nkey Enter\n"};  // an empty name
    // These scripts stop before a test begins, hence exit code 0. An empty name ends the run just
    // as Esc does.
    for (const char* script : scripts) {
        tests_support::Outcome run = runQuizrun(folder, script);
        EXPECT_EQ(run.exitCode, 0) << script;
        EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"), ROSTER) << script;
    }
    // Esc after the good-luck message starts the test without appending.
    tests_support::Outcome run =
        runQuizrun(folder, "type 99\nkey Enter\ntype Зайцев\nkey Enter\nkey Esc\n" + ABANDON);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"), ROSTER);
}

TEST_F(RosterTest, BadNumbersAreAskedAgain) {
    writeConfig("");
    struct NumberCase {
        const char* typed;
        bool accepted;
    };
    // 32767 is the largest number taken and 32768 is refused; a leading blank does no harm, while
    // zero, a minus sign and letters are refused.
    const NumberCase cases[] = {{"0", false},     {"-3", false},    {"abc", false},
                                {"32768", false}, {"99999", false}, {"32767", true},
                                {"123456", true}, {" 42", true}};
    for (const NumberCase& c : cases) {
        // The closing Esc ends the run at whichever prompt comes next. It also keeps students.nam
        // from being created, so every accepted number is still unknown and leads to the name
        // question.
        tests_support::Outcome run =
            runQuizrun(folder, std::string("type ") + c.typed + "\nkey Enter\nkey Esc\n");
        bool retried =
            run.output.find("Номер набран неверно! Повторите ввод :\r\n") != std::string::npos;
        EXPECT_EQ(retried, !c.accepted) << c.typed;
        bool named = run.output.find("Ваша Фамилия") != std::string::npos;
        EXPECT_EQ(named, c.accepted) << c.typed;
    }
}

TEST_F(RosterTest, NoControlCharacterGetsIntoANameOrTheFiles) {
    // Ctrl-Z and Tab typed into a name are not taken; control bytes in a roster name
    // become blanks before the name goes into the results block.
    writeConfig("roster.nam");
    // The blank after \x7F also ends the hex escape; a digit directly behind it would be read as
    // part of the byte.
    const std::string roster =
        ROSTER.substr(0, ROSTER.size() - 1) + crlfText({"   40.\tНи\x07на\x7F 9Б"});
    tests_support::writeFile(folder + "/roster.nam", roster + "\x1A");
    tests_support::Outcome run =
        runQuizrun(folder,
                   "type 99\nkey Enter\ntype Вол\nkey 0x2C1A Tab\ntype ков\nkey Enter\nkey Space\n"
                   "wait 2\nkey Enter\nkey Space\ntype 40\nkey Enter\nkey Enter\nwait 2\nkey "
                   "Enter\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The cleaning applies to the name that goes into the results, not to the roster: its control
    // bytes are still there after the append. In the results each becomes one blank, so \x7F and
    // the blank after it make two.
    EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"),
              roster + crlfText({"   99.\tВолков"}) + "\x1A");
    std::string results = tests_runner::readCp866(folder + "/out.res");
    EXPECT_NE(results.find("║   99│Волков "), std::string::npos) << results;
    EXPECT_NE(results.find("║   40│Ни на  9Б "), std::string::npos) << results;
}

TEST_F(RosterTest, EveryKeyTypedIsLoggedOnce) {
    // The line prompts look at their first key before the line input reads it.
    writeConfig("");
    tests_support::Outcome run =
        runQuizrun(folder, "type 99\nkey Enter\ntype Волков\nkey Enter\nkey Esc\n" + ABANDON, {},
                   {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(run.exitCode, 1);
    std::string log = tests_support::readFile(folder + "/events.log");
    int keys = 0;
    for (size_t at = log.find("key 0x"); at != std::string::npos; at = log.find("key 0x", at + 1))
        ++keys;
    // Two digits and Enter make 3, the six letters and Enter 7 more, then Esc at the good-luck
    // message and the Esc of ABANDON: 12. A first key logged both when looked at and when read
    // would raise the count.
    EXPECT_EQ(keys, 12) << log;
    // The low byte is the character: 0x39 is 9, 0x0D is Enter and 0x82 is В in CP866. Two equal
    // lines are right here because 9 was typed twice.
    EXPECT_NE(log.find("key 0x0A39\nkey 0x0A39\nkey 0x1C0D\nkey 0x2082\n"), std::string::npos)
        << log;
}

// QUIZ_FAIL_WRITE makes the append fail. The roster has to keep even its end marker, which a
// successful append would have replaced, and the student still gets to the test, as exit code 1
// from ABANDON shows.
TEST_F(RosterTest, FailedAppendLeavesTheRosterAsItWas) {
    writeConfig("roster.nam");
    tests_support::writeFile(folder + "/roster.nam", ROSTER);
    tests_support::Outcome run =
        runQuizrun(folder, "type 99\nkey Enter\ntype Волков\nkey Enter\nkey Space\n" + ABANDON, {},
                   {{"QUIZ_FAIL_WRITE", "1"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(tests_support::readFile(folder + "/roster.nam"), ROSTER);
    EXPECT_NE(run.output.find("Не могу записать в файл-список roster.nam\r\n"), std::string::npos)
        << run.output;
}

}  // namespace

namespace {

TEST_F(RosterTest, ARosterMadeByTheReadmesRecipeAndALinuxConfigurationWork) {
    // What a Linux editor writes: LF (or old Mac CR) line ends, no end marker; the
    // roster converted with iconv as the README shows.
    for (const char* end : {"\n", "\r"}) {
        const std::string e = end;
        // Written by hand because writeConfig() would give the lines CR LF ends.
        tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl" + e + "ManyTask 1" + e +
                                                           "Output out.res" + e +
                                                           "Persons students.nam" + e);
        tests_support::writeFile(folder + "/list.txt", "Список 9А" + e + "   7.\tПетров П. 9А" + e +
                                                           "   8.\tСидоров С. 9А" + e);
        ASSERT_EQ(tests_support::runCommand(
                      folder, {"sh", "-c", "iconv -f UTF-8 -t CP866 list.txt > students.nam"})
                      .exitCode,
                  0);
        // Read after the conversion, so the last check compares the runner's file with what iconv
        // wrote: finding a student must neither add an end marker nor change the line ends.
        const std::string roster = tests_support::readFile(folder + "/students.nam");
        // Number 8 is on the third line, so he is found only if a lone LF or CR counts as a line
        // end.
        tests_support::Outcome run = runQuizrun(folder, "type 8\nkey Enter\nkey Enter\n" + ABANDON);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("Вы Сидоров С. 9А ?\r\n"), std::string::npos) << run.output;
        EXPECT_EQ(tests_support::readFile(folder + "/students.nam"), roster) << "found, not added";
    }
}

}  // namespace
