// The teacher's exit: quizrun --set-teacher-code stores the code's hash in ./QUIZCONF,
// every other line kept; with it, only the right code at "Код учителя:" ends the
// runner, abandons a test or throws a journal away, and the farewell clears itself
// after 30 seconds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

const std::string PROMPT = "Пожалуйста, введите Ваш личный номер :";
const std::string ASKED = "Код учителя: ";
const std::string STUDENT = "type 12\nkey Enter\ntype Иванов Пётр 9Б\nkey Enter\nkey Esc\n";

class TeacherCodeTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::TaskSpec task;
        task.frames = {{200, 30, 100, 150}};
        tests_runner::makeLibrary(folder + "/lib.qzl", {task});
    }
    // quizrun --set-teacher-code with the two lines on its standard input, in folder with
    // the arguments after it.
    tests_support::Outcome setCode(const std::string& first, const std::string& second,
                                   std::vector<std::string> args = {},
                                   const std::string& program = QUIZRUN_PATH,
                                   const std::string& where = "") {
        std::vector<std::string> command = {"sh",
                                            "-c",
                                            "a=$1 b=$2; shift 2; printf '%s\\n%s\\n' \"$a\" \"$b\" "
                                            "| \"$0\" --set-teacher-code \"$@\"",
                                            program,
                                            first,
                                            second};
        command.insert(command.end(), args.begin(), args.end());
        return tests_support::runCommand(where.empty() ? folder : where, command);
    }
    std::string config() { return tests_support::readFile(folder + "/QUIZCONF"); }
    std::string folder;
};

// The stored line of the configuration: "TeacherCode " and libsodium's own string.
std::string storedHash(const std::string& text) {
    size_t at = text.find("TeacherCode $argon2id$");
    if (at == std::string::npos) return {};
    return text.substr(at + 12, text.find_first_of("\r\n", at) - at - 12);
}

TEST_F(TeacherCodeTest, TheCodeIsStoredHashedAndEveryOtherLineKept) {
    const std::string crlf = "Libname lib.qzl\r\nManyTask 1\r\nOutput out.res";
    tests_support::writeFile(folder + "/QUIZCONF", crlf);
    tests_support::Outcome run = setCode("тайна 1", "тайна 1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string hash = storedHash(config());
    ASSERT_FALSE(hash.empty()) << config();
    EXPECT_EQ(config(), crlf + "\r\nTeacherCode " + hash + "\r\n");
    EXPECT_EQ(config().find("тайна"), std::string::npos);

    // Replaced in place, LF line ends and the end marker kept.
    const std::string lf = "Libname lib.qzl\nteachercode old\nOutput out.res\n\x1A";
    tests_support::writeFile(folder + "/QUIZCONF", lf);
    ASSERT_EQ(setCode("другой", "другой").exitCode, 0);
    const std::string second = storedHash(config());
    EXPECT_EQ(config(), "Libname lib.qzl\nTeacherCode " + second + "\nOutput out.res\n\x1A");
    EXPECT_NE(second, hash);

    // A code the runner's code line could not take is refused with the reason.
    const std::string tooLong(65, 'x');
    struct Refusal {
        std::string first, again, reason;
    };
    for (const Refusal& refusal : {
             Refusal{"abcdef", "abcdeg", "differ"},
             Refusal{"", "", "empty"},
             Refusal{tooLong, tooLong, "more than 64"},
             Refusal{"ab\tcdef", "ab\tcdef", "control character"},
             Refusal{"abc\x1b"
                     "def",
                     "abc\x1b"
                     "def",
                     "control character"},
             Refusal{"пароль€", "пароль€", "CP866"},
             Refusal{"пароль\xff", "пароль\xff", "CP866"},
         }) {
        run = setCode(refusal.first, refusal.again);
        EXPECT_EQ(run.exitCode, 1) << refusal.first;
        EXPECT_NE(run.errors.find(refusal.reason), std::string::npos) << run.errors;
        EXPECT_EQ(storedHash(config()), second) << "a refused code leaves the file as it was";
    }
    EXPECT_FALSE(tests_support::fileExists(folder + "/QUIZCONF.new"));

    // A code of fewer than 6 characters is stored with a warning.
    run = setCode("12345", "12345");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.errors.find("fewer than 6"), std::string::npos) << run.errors;
    EXPECT_EQ(setCode("123456", "123456").errors.find("fewer"), std::string::npos);
}

// The code goes into the configuration the runner would read, or the one named, and the
// file is named; a configuration that is missing or has no Libname is left alone.
TEST_F(TeacherCodeTest, TheCodeGoesWhereTheRunnerLooks) {
    // A copy of the runner in a folder of its own, whose configuration serves a
    // classroom folder that has none.
    const std::string programs = folder + "/programs";
    const std::string classroom = folder + "/classroom";
    std::filesystem::create_directories(programs);
    std::filesystem::create_directories(classroom);
    std::filesystem::copy_file(QUIZRUN_PATH, programs + "/quizrun");
    std::filesystem::permissions(programs + "/quizrun", std::filesystem::perms::owner_all);
    const std::string shared = "Libname " + folder + "/lib.qzl\r\nManyTask 1\r\n";
    tests_support::writeFile(programs + "/QUIZCONF", shared);
    tests_support::Outcome run = setCode("secret", "secret", {}, programs + "/quizrun", classroom);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("stored in " + programs + "/QUIZCONF\n"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(tests_support::fileExists(classroom + "/QUIZCONF"));
    const std::string hash = storedHash(tests_support::readFile(programs + "/QUIZCONF"));
    EXPECT_EQ(tests_support::readFile(programs + "/QUIZCONF"),
              shared + "TeacherCode " + hash + "\r\n");
    // That runner now asks for the code.
    run = tests_support::runCommand(
        classroom,
        {"sh", "-c", "printf 'key Esc\\ntype secret\\nkey Enter\\n' > s && \"$0\"",
         programs + "/quizrun"},
        {{"QUIZ_VIDEO", "headless"}, {"QUIZ_SCRIPT", "s"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(ASKED), std::string::npos) << run.output;

    // The one named, here.
    tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\n");
    tests_support::writeFile(folder + "/room.cfg", "Libname lib.qzl\n");
    run = setCode("secret", "secret", {"room.cfg"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find(folder + "/room.cfg\n"), std::string::npos) << run.errors;
    EXPECT_FALSE(storedHash(tests_support::readFile(folder + "/room.cfg")).empty());
    EXPECT_EQ(config(), "Libname lib.qzl\r\n");

    // None, or one without Libname: refused, nothing made or changed.
    run = setCode("secret", "secret", {"none.cfg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("no configuration none.cfg"), std::string::npos) << run.errors;
    EXPECT_FALSE(tests_support::fileExists(folder + "/none.cfg"));
    tests_support::writeFile(folder + "/QUIZCONF", "ManyTask 1\r\n");
    run = setCode("secret", "secret");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("no Libname line"), std::string::npos) << run.errors;
    EXPECT_EQ(config(), "ManyTask 1\r\n");
}

// How many times needle occurs in text.
size_t count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

TEST_F(TeacherCodeTest, OnlyTheRightCodeEndsTheRunner) {
    tests_support::writeFile(folder + "/QUIZCONF",
                             "Libname lib.qzl\r\nManyTask 1\r\nOutput out.res\r\n");
    ASSERT_EQ(setCode("тайна", "тайна").exitCode, 0);
    const std::string log = folder + "/events.log";
    // Esc at the number prompt: a wrong code, and Esc at the code, ring the bell and go
    // back; the code shows as stars and never in the clear.
    tests_support::Outcome run =
        tests_runner::runQuizrun(folder,
                                 "key Esc\ntype ложь\nkey Enter\nwait 1\nkey Esc\ntype "
                                 "та\nkey Esc\nkey Esc\ntype тайна\nkey Enter\n",
                                 {}, {{"QUIZ_LOG", log}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, ASKED), 3u) << run.output;
    // The keyboard's line above is brought up to date as the first Cyrillic letter comes.
    std::string typed = run.output;
    for (size_t at = typed.find("Раскладка: ЙЦУКЕН (Рус)  "); at != std::string::npos;
         at = typed.find("Раскладка: ЙЦУКЕН (Рус)  ", at))
        typed.erase(at,
                    typed.find_first_not_of(' ', at + std::strlen("Раскладка: ЙЦУКЕН (Рус)")) - at);
    EXPECT_EQ(count(typed, ASKED + "****\r"), 1u) << typed;
    EXPECT_EQ(count(typed, ASKED + "*****\r"), 1u) << typed;
    EXPECT_EQ(run.output.find("ложь"), std::string::npos);
    EXPECT_EQ(run.output.find("тайна"), std::string::npos);
    const std::string events = tests_support::readFile(log);
    EXPECT_EQ(count(events, "bell\n"), 2u) << events;
    EXPECT_NE(events.find("kiosk\n"), std::string::npos) << "a window would go full screen";

    // The farewell goes back to the number prompt on a cleared screen, whether it ends by
    // itself after 30 seconds, on a key, or on a key after a wrong code; the code then
    // ends the run.
    for (const std::string farewell :
         {"wait 12\n", "key Space\n", "key Esc\ntype ложь\nkey Enter\nkey Space\n"}) {
        run = tests_runner::runQuizrun(
            folder, STUDENT + "wait 2\nkey Enter\nwait 20\n" + "screen before.txt\n" + farewell +
                        "screen after.txt\n" + "wait 1\nkey Esc\ntype тайна\nkey Enter\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(tests_runner::readCp866(folder + "/out.res").find("│ 1 из 1 "),
                  std::string::npos);
        EXPECT_NE(tests_support::readFile(folder + "/before.txt").find("ДО СВИДАНИЯ"),
                  std::string::npos);
        const std::string after = tests_support::readFile(folder + "/after.txt");
        EXPECT_EQ(after.find("ДО СВИДАНИЯ"), std::string::npos) << farewell << after;
        EXPECT_EQ(after.find(PROMPT), after.find_first_not_of('\n', after.find('\n')))
            << "the prompt heads the cleared screen\n"
            << farewell << after;
    }

    // Without a TeacherCode, Esc ends the runner at once, as it always did.
    tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\nManyTask 1\r\n");
    run = tests_runner::runQuizrun(folder, "key Esc\n", {}, {{"QUIZ_LOG", log}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.find(ASKED), std::string::npos);
    EXPECT_EQ(tests_support::readFile(log).find("kiosk"), std::string::npos);
}

// Each wrong code makes the next try wait longer, 1, 2, 4 ... up to 30 seconds, said
// above the code line and written to the event log; keys typed meanwhile are dropped.
TEST_F(TeacherCodeTest, EachWrongCodeMakesTheNextTryWaitLonger) {
    tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\nManyTask 1\r\n");
    ASSERT_EQ(setCode("тайна1", "тайна1").exitCode, 0);
    const std::string log = folder + "/events.log";
    const std::string wrong = "key Esc\ntype ложь\nkey Enter\n";
    std::string script = wrong + "key Esc\ntype тайна1\nkey Enter\nscreen waiting.txt\n" +
                         "wait 1\ntype ложь\nkey Enter\n";
    for (int seconds : {2, 4, 8, 16, 30})
        script += "wait " + std::to_string(seconds) + "\n" + wrong;
    script += "wait 29\nkey Esc\ntype тайна1\nkey Enter\nwait 1\ntype тайна1\nkey Enter\n";
    const tests_support::Outcome run =
        tests_runner::runQuizrun(folder, script, {}, {{"QUIZ_LOG", log}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::string waits;
    const std::string events = tests_support::readFile(log);
    for (size_t at = events.find("teacher-code wrong "); at != std::string::npos;
         at = events.find("teacher-code wrong ", at + 1))
        waits += events.substr(at, events.find('\n', at) - at) + "\n";
    EXPECT_EQ(waits,
              "teacher-code wrong 1 wait 1\nteacher-code wrong 2 wait 2\n"
              "teacher-code wrong 3 wait 4\nteacher-code wrong 4 wait 8\n"
              "teacher-code wrong 5 wait 16\nteacher-code wrong 6 wait 30\n"
              "teacher-code wrong 7 wait 30\n")
        << "the right code typed within a wait is dropped\n"
        << events;
    EXPECT_NE(tests_support::readFile(folder + "/waiting.txt").find("Следующая попытка через 1 с"),
              std::string::npos)
        << tests_support::readFile(folder + "/waiting.txt");
}

// The code line tells the keyboard's layout, and the code counts when the same keys are
// typed on the other layout or with Caps Lock the other way; other codes do not.
TEST_F(TeacherCodeTest, TheSameKeysOnTheOtherLayoutOrWithCapsLockCount) {
    tests_support::writeFile(folder + "/QUIZCONF", "Libname lib.qzl\r\nManyTask 1\r\n");
    struct Typing {
        const char* stored;
        const char* typed;
        bool right;
    };
    for (const Typing& typing : {
             Typing{"Secret1", "Secret1", true},
             Typing{"Secret1", "Ыускуе1", true},
             Typing{"Secret1", "sECRET1", true},
             Typing{"Secret1", "ыУСКУЕ1", true},
             Typing{"пароль", "gfhjkm", true},
             Typing{"пароль", "ПАРОЛЬ", true},
             Typing{"пароль;", "gfhjkm;", false},  // ; is Ж on ЙЦУКЕН
             Typing{"Secret1", "Secret2", false},
             Typing{"Secret1", "secret1", false},
         }) {
        ASSERT_EQ(setCode(typing.stored, typing.stored).exitCode, 0);
        const std::string log = folder + "/events.log";
        const tests_support::Outcome run = tests_runner::runQuizrun(
            folder, std::string("key Esc\ntype ") + typing.typed + "\nkey Enter\n", {},
            {{"QUIZ_LOG", log}});
        EXPECT_EQ(run.exitCode, typing.right ? 0 : 124) << typing.stored << " " << typing.typed;
        EXPECT_EQ(tests_support::readFile(log).find("teacher-code wrong") == std::string::npos,
                  typing.right)
            << typing.stored << " " << typing.typed;
    }
    // The layout shown is the one the last letter was typed on.
    const tests_support::Outcome run = tests_runner::runQuizrun(
        folder, "key Esc\nwait 0.5\ntype ы\nkey Backspace\nwait 0.5\nkey Esc\n");
    const size_t latin = run.output.find("Раскладка: QWERTY (Lat)\r\nКод учителя: ");
    EXPECT_NE(latin, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Раскладка: ЙЦУКЕН (Рус)", latin), std::string::npos) << run.output;
}

// Esc in a task asks for the code in a box over the task while its time runs on: a
// wrong code rings the bell and keeps the box with its wait, Esc goes back to the task
// with the bell, the right one abandons the
// test as Esc does without a code, and a task whose time runs out meanwhile counts as
// unanswered.
TEST_F(TeacherCodeTest, EscInATaskAsksForTheCodeWhileTheTimeRunsOn) {
    tests_support::writeFile(folder + "/QUIZCONF",
                             "Libname lib.qzl\r\nManyTask 1\r\nTaskTime 20\r\nOutput out.res\r\n");
    ASSERT_EQ(setCode("тайна", "тайна").exitCode, 0);
    const std::string log = folder + "/events.log";
    tests_support::Outcome run = tests_runner::runQuizrun(
        folder,
        STUDENT +
            "wait 2\nkey Esc\ntype ложь\nsnap box.png\nwait 4\nkey Enter\nkey Enter\nkey Esc\n" +
            "wait 1\nkey Enter\nkey Esc\ntype тайна\nkey Enter\n",
        {}, {{"QUIZ_LOG", log}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string results = tests_runner::readCp866(folder + "/out.res");
    EXPECT_NE(results.find("│ 1 из 1 "), std::string::npos) << results;
    // A wrong code keeps the box (the Enter typed during the wait answers nothing), Esc
    // goes back to the task.
    EXPECT_NE(results.find("Ok│  7║"), std::string::npos) << "the seconds at the box count\n"
                                                          << results;
    EXPECT_EQ(count(tests_support::readFile(log), "bell\n"), 2u);
    const tests_support::Image box = tests_support::readPng(folder + "/box.png");
    EXPECT_GT(box.width, 0);

    // The right code: nothing written, the journal gone, exit code 1.
    std::remove((folder + "/out.res").c_str());
    run = tests_runner::runQuizrun(folder, STUDENT + "wait 1\nkey Esc\ntype тайна\nkey Enter\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_FALSE(tests_support::fileExists(folder + "/out.res"));
    EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder)));

    // The task's 20 seconds run out while the code is typed.
    run = tests_runner::runQuizrun(folder, STUDENT + "wait 1\nkey Esc\ntype та\nwait 25\n" +
                                               "key Enter\nkey Esc\ntype тайна\nkey Enter\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(tests_runner::readCp866(folder + "/out.res").find("│ 0 из 1 "), std::string::npos)
        << tests_runner::readCp866(folder + "/out.res");
}

// Esc at the resume question throws the journal away: with a TeacherCode only after the
// code; a wrong one asks the question again and keeps the journal.
TEST_F(TeacherCodeTest, TheJournalIsThrownAwayOnlyWithTheCode) {
    tests_support::writeFile(folder + "/QUIZCONF",
                             "Libname lib.qzl\r\nManyTask 1\r\nOutput out.res\r\n");
    ASSERT_EQ(setCode("тайна", "тайна").exitCode, 0);
    ASSERT_EQ(tests_runner::runQuizrun(folder, STUDENT + "wait 1\nkill\n").exitCode, 137);
    ASSERT_TRUE(tests_support::fileExists(tests_runner::journalPath(folder)));
    tests_support::Outcome run =
        tests_runner::runQuizrun(folder, "key Esc\ntype ложь\nkey Enter\n");
    EXPECT_NE(run.exitCode, 1) << run.output;
    EXPECT_EQ(count(run.output, "Продолжить тест?"), 2u) << run.output;
    EXPECT_TRUE(tests_support::fileExists(tests_runner::journalPath(folder)));
    run = tests_runner::runQuizrun(folder, "key Esc\ntype тайна\nkey Enter\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder)));
}

}  // namespace
