// The answer journal: a test killed between answers, during a task or at any file call
// of the journal's write is resumed after Enter at the question and writes the block an
// uninterrupted run writes; Esc there writes nothing; a journal that does not match or
// is damaged is kept as NAME.bad; one that cannot be written is said once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

using tests_runner::answer;
using tests_runner::finishing;
using tests_runner::identification;
using tests_runner::journalIn;
using tests_runner::runQuizrun;
using tests_runner::wholeSession;

constexpr int KILLED = 128 + 9;  // the shell's exit code for a program killed by SIGKILL
// The same text is expected after a kill between answers and after one three seconds into the
// third task. The remaining 60 seconds therefore do not count time spent on a task that was not
// answered.
const std::string QUESTION =
    "\r\nТест прервался, не закончившись:\r\n   12.\tИванов И. 9Б\r\n"
    "Дано ответов: 2 из 3, осталось 60 сек.\r\nПродолжить тест? (Enter - да, Esc - нет)\r\n";

// The copies the journal's write left beside it (QZxxxxxx.TMP).
std::vector<std::string> copiesIn(const std::string& folder) {
    // Collects full paths, so the callers can read or remove the files directly.
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".TMP") copies.push_back(entry.path().string());
    return copies;
}

class JournalTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        tests_runner::makeClassroom(folder);
        const std::string reference = tests_support::makeFolder(
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-reference");
        tests_runner::makeClassroom(reference);
        ASSERT_EQ(runQuizrun(reference, wholeSession()).exitCode, 0);
        uninterrupted = tests_support::readFile(reference + "/out.res");
        ASSERT_EQ(tests_runner::blocksIn(reference), 1);
        ASSERT_FALSE(tests_support::fileExists(tests_runner::journalPath(reference)));
    }
    // Two tasks answered, then the kill of after.
    tests_support::Outcome killAfterTwoAnswers(const std::string& after) {
        return runQuizrun(folder, identification() + answer(0) + answer(1) + after);
    }
    std::string folder;
    std::string uninterrupted;  // out.res of the whole session without a kill
    library::JournalRecord journal;
};

TEST_F(JournalTest, KilledBetweenAnswersOrDuringATaskTheResumedTestWritesTheSameBlock) {
    const struct {
        const char* what;
        std::string after;
    } cases[] = {{"between answers: the next task's title", "kill\n"},
                 {"during the third task", "wait 2\nkey Space\nwait 1\nkill\n"}};
    for (const auto& c : cases) {
        std::remove((folder + "/out.res").c_str());
        ASSERT_EQ(killAfterTwoAnswers(c.after).exitCode, KILLED) << c.what;
        ASSERT_TRUE(journalIn(folder, &journal)) << c.what;
        EXPECT_EQ(journal.answered, 2) << c.what;
        const tests_support::Outcome resumed =
            runQuizrun(folder, "key Enter\n" + answer(2) + "key Esc\n");
        EXPECT_EQ(resumed.exitCode, 0) << c.what << resumed.output;
        EXPECT_NE(resumed.output.find(QUESTION), std::string::npos) << c.what << resumed.output;
        EXPECT_EQ(resumed.output.find("Пожалуйста, введите"),
                  resumed.output.rfind("Пожалуйста, введите"))
            << "the question stands in place of the first number prompt";
        EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted) << c.what;
        EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder))) << c.what;
    }
}

TEST_F(JournalTest, KilledAtEveryFileCallTheResumedTestWritesTheSameBlock) {
    // Each call that changes a file is killed at in turn, the journal's own included;
    // the next run finishes the test from what the folder holds.
    const std::string path = tests_runner::journalPath(folder);
    bool copyMet = false;     // killed while the journal was being made beside its place
    bool writtenMet = false;  // killed after the block, before the journal let the test go
    int call = 1;
    for (;; ++call) {
        for (const std::string& left : {folder + "/out.res", path}) std::remove(left.c_str());
        for (const std::string& copy : copiesIn(folder)) std::remove(copy.c_str());
        const std::string where = "killed at call " + std::to_string(call);
        const tests_support::Outcome killed =
            runQuizrun(folder, wholeSession(), {}, {{"QUIZ_KILL_CALL", std::to_string(call)}});
        if (killed.exitCode != KILLED) break;
        const bool journalLeft = tests_support::fileExists(path);
        EXPECT_TRUE(!journalLeft || tests_runner::journalWhole(path, &journal))
            << where << ": a torn journal";
        if (!journalLeft && !copiesIn(folder).empty()) copyMet = true;
        const bool blockThere = tests_runner::blocksIn(folder) == 1;
        const bool testLeft = journalIn(folder, &journal);
        if (blockThere && testLeft) writtenMet = true;
        const tests_support::Outcome finished = runQuizrun(folder, finishing(folder));
        EXPECT_EQ(finished.exitCode, 0) << where << finished.output;
        if (blockThere && testLeft) {
            EXPECT_NE(finished.output.find("Результаты прерванного теста уже записаны."),
                      std::string::npos)
                << where << finished.output;
        }
        EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted) << where;
        EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder))) << where;
    }
    EXPECT_GT(call, 20);
    EXPECT_TRUE(copyMet);
    EXPECT_TRUE(writtenMet);
}

TEST_F(JournalTest, EscAtTheQuestionOrDuringTheTestWritesNothingAndRemovesTheJournal) {
    ASSERT_EQ(killAfterTwoAnswers("kill\n").exitCode, KILLED);
    const tests_support::Outcome refused =
        runQuizrun(folder, "key Space\nkey Esc\n", {}, {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(
        tests_support::readFile(folder + "/events.log").find("key 0x3920\nbell\nkey 0x011B\n"),
        std::string::npos)
        << "other keys ring the bell";
    EXPECT_FALSE(tests_support::fileExists(folder + "/out.res"));
    EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder)));
    const tests_support::Outcome abandoned =
        runQuizrun(folder, identification() + answer(0) + "wait 1\nkey Esc\n");
    EXPECT_EQ(abandoned.exitCode, 1);
    EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder)));
    const tests_support::Outcome next = runQuizrun(folder, wholeSession());
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(next.output.find("Тест прервался"), std::string::npos);
    EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted);
}

TEST_F(JournalTest, AJournalThatDoesNotMatchOrIsDamagedIsKeptAsBad) {
    const std::string path = tests_runner::journalPath(folder);
    const std::string name = path.substr(folder.size() + 1);
    const std::string notMatching = "Журнал прерванного теста " + name +
                                    " не подходит к библиотеке задач\r\nили к настройкам "
                                    "QUIZCONF.\r\n";
    const std::string damaged = "Журнал прерванного теста " + name + " повреждён.\r\n";
    const struct {
        const char* what;
        int tasksAdded;       // to the library
        const char* setting;  // a QUIZCONF line put in place of the one for its key
        int byteChanged;      // in the journal, -1 none
        int bytesCut;         // from the journal's end
        const std::string& said;
    } cases[] = {
        {"a task added to the library", 1, "", -1, 0, notMatching},
        {"another ManyTask", 0, "ManyTask 2", -1, 0, notMatching},
        {"another TaskTime", 0, "TaskTime 61", -1, 0, notMatching},
        {"another TotalTime", 0, "TotalTime 299", -1, 0, notMatching},
        {"a byte changed in both records", 0, "", 30, 0, damaged},
        {"cut short", 0, "", -1, 3, damaged},
    };
    for (const auto& c : cases) {
        std::remove((folder + "/lib.qzl").c_str());
        std::remove((folder + "/out.res").c_str());
        tests_runner::makeClassroom(folder);
        ASSERT_EQ(killAfterTwoAnswers("kill\n").exitCode, KILLED) << c.what;
        if (c.tasksAdded > 0)
            tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(c.tasksAdded));
        if (c.setting[0] != '\0') {
            std::string config = tests_support::readFile(folder + "/QUIZCONF");
            const std::string key =
                std::string(c.setting).substr(0, std::string(c.setting).find(' '));
            const size_t line = config.find(key);
            config.replace(line, config.find('\r', line) - line, c.setting);
            tests_support::writeFile(folder + "/QUIZCONF", config);
        }
        std::string bytes = tests_support::readFile(path);
        if (c.byteChanged >= 0) {
            bytes[c.byteChanged] ^= 0x20;
            bytes[bytes.size() / 2 + c.byteChanged] ^= 0x20;
        }
        bytes.resize(bytes.size() - c.bytesCut);
        tests_support::writeFile(path, bytes);
        const tests_support::Outcome run = runQuizrun(folder, wholeSession());
        EXPECT_EQ(run.exitCode, 0) << c.what << run.output;
        EXPECT_NE(run.output.find(c.said + "Он сохранён как " + name +
                                  ".bad, тест начинается как обычно.\r\n\r\nПожалуйста, "
                                  "введите Ваш личный номер"),
                  std::string::npos)
            << c.what << run.output;
        EXPECT_EQ(tests_support::readFile(path + ".bad"), bytes) << c.what;
        EXPECT_FALSE(tests_support::fileExists(path)) << c.what;
        EXPECT_EQ(tests_runner::blocksIn(folder), 1) << c.what;
    }
}

// A kill 12 seconds into the third task: the journal has its first 10, the resumed task
// goes on from them with the 50 seconds it had left, as the question says; the resume is
// logged.
TEST_F(JournalTest, TheTaskOnTheScreenGoesOnWithTheTimeItHadLeft) {
    ASSERT_EQ(killAfterTwoAnswers("wait 12\nkill\n").exitCode, KILLED);
    ASSERT_TRUE(journalIn(folder, &journal));
    EXPECT_EQ(journal.taskSeconds, 10);
    const std::string log = folder + "/events.log";
    // Answered 45 seconds on: the title's second is not the task's, so 10 + 44.
    const tests_support::Outcome resumed =
        runQuizrun(folder, "key Enter\nwait 45\nkey Enter\nkey Esc\n", {}, {{"QUIZ_LOG", log}});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.output;
    EXPECT_NE(resumed.output.find("Дано ответов: 2 из 3, осталось 50 сек.\r\nЗадача N3 была на "
                                  "экране 10 сек., на неё осталось 50 сек.\r\nПродолжить тест?"),
              std::string::npos)
        << resumed.output;
    EXPECT_NE(tests_support::readFile(log).find("resume 2 10\n"), std::string::npos);
    const std::string block = tests_runner::readCp866(folder + "/out.res");
    EXPECT_NE(block.find("  1│Ok│  5║  3│Ok│ 54║"), std::string::npos) << block;
    EXPECT_NE(block.find(" 2 из 3  за  62 "), std::string::npos) << block;
}

// A signal (the end of a desktop session, Ctrl+C, kill) ends the runner as by the signal
// itself, the task's seconds journaled first; SIGKILL leaves those of the last 5-second
// write.
TEST_F(JournalTest, ASignalJournalsTheTaskSecondsBeforeTheRunnerEnds) {
    struct Case {
        const char* end;
        int exitCode;
        int16_t seconds;
    };
    for (const Case& c : {Case{"signal TERM", 128 + 15, 12}, Case{"signal HUP", 128 + 1, 12},
                          Case{"signal INT", 128 + 2, 12}, Case{"kill", KILLED, 10}}) {
        SCOPED_TRACE(c.end);
        folder = tests_support::makeFolder(std::string("signal-") + c.end);
        tests_runner::makeClassroom(folder);
        ASSERT_EQ(killAfterTwoAnswers(std::string("wait 12\n") + c.end + "\n").exitCode,
                  c.exitCode);
        ASSERT_TRUE(journalIn(folder, &journal));
        EXPECT_EQ(journal.answered, 2);
        EXPECT_EQ(journal.taskSeconds, c.seconds);
    }
}

// A task on the screen for more than 999 seconds (TaskTime may be as long as
// TotalTime): its cell says 999, the block keeps 78 columns, and a kill 1102 seconds in
// is resumed to the same block.
TEST_F(JournalTest, ATaskOfMoreThan999SecondsIsCutAt999AndResumedToTheSameBlock) {
    std::string config = tests_support::readFile(folder + "/QUIZCONF");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"TotalTime 300", "TotalTime 3000"},
          {"TaskTime 60", "TaskTime 1500"}})
        config.replace(config.find(from), from.size(), to);
    tests_support::writeFile(folder + "/QUIZCONF", config);
    const std::string rest = answer(1) + answer(2) + "key Esc\n";
    ASSERT_EQ(runQuizrun(folder, identification() + "wait 1150\nkey Enter\n" + rest).exitCode, 0);
    const std::string whole = tests_support::readFile(folder + "/out.res");
    const std::string text = tests_runner::toText(whole);
    EXPECT_NE(text.find("║  0│ 1│999║"), std::string::npos) << text;
    EXPECT_NE(text.find(" за  1159 c │"), std::string::npos) << text;
    for (size_t at = 0, end; (end = whole.find("\r\n", at)) != std::string::npos; at = end + 2)
        EXPECT_EQ(end - at, 78u) << text;

    std::remove((folder + "/out.res").c_str());
    ASSERT_EQ(runQuizrun(folder, identification() + "wait 1102\nkill\n").exitCode, KILLED);
    ASSERT_TRUE(journalIn(folder, &journal));
    EXPECT_EQ(journal.taskSeconds, 1100);
    const tests_support::Outcome resumed =
        runQuizrun(folder, "key Enter\nwait 51\nkey Enter\n" + rest);
    EXPECT_NE(resumed.output.find("Задача N1 была на экране 1100 сек., на неё осталось 400 сек."),
              std::string::npos)
        << resumed.output;
    EXPECT_EQ(tests_support::readFile(folder + "/out.res"), whole);
}

// A journal held by a runner that still runs (its lock) and one of another PC are not
// offered, and neither is touched: the runner takes the next free name of its own PC.
TEST_F(JournalTest, OnlyAnUnlockedJournalOfThisPcIsOffered) {
    const std::string path = tests_runner::journalPath(folder);
    ASSERT_EQ(killAfterTwoAnswers("kill\n").exitCode, KILLED);
    const std::string left = tests_support::readFile(path);
    const std::string otherPc = folder + "/quizrun-другой.jnl";
    tests_support::writeFile(otherPc, left);
    const int held = open(path.c_str(), O_RDWR | O_CLOEXEC);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(held, F_OFD_SETLK, &whole), 0);
    const tests_support::Outcome beside =
        runQuizrun(folder, wholeSession(), {}, {{"QUIZ_LOG", folder + "/events.log"}});
    EXPECT_EQ(beside.exitCode, 0) << beside.output;
    EXPECT_EQ(beside.output.find("Тест прервался"), std::string::npos) << beside.output;
    EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted);
    EXPECT_EQ(tests_support::readFile(path), left);
    EXPECT_EQ(tests_support::readFile(otherPc), left);
    EXPECT_FALSE(tests_support::fileExists(tests_runner::journalPath(folder, 2)))
        << "the second name is let go at the end";
    EXPECT_NE(tests_support::readFile(folder + "/events.log").find("journal 3\n"),
              std::string::npos)
        << "the runner beside had a journal of its own";
    close(held);

    std::remove((folder + "/out.res").c_str());
    const tests_support::Outcome resumed = runQuizrun(folder, finishing(folder));
    EXPECT_NE(resumed.output.find(QUESTION), std::string::npos) << resumed.output;
    EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted);
    EXPECT_EQ(tests_support::readFile(otherPc), left);
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsSaidOnceAndTheTestGoesOn) {
    // A folder in the journal's place: no journal can be renamed there, or removed.
    const std::string path = tests_runner::journalPath(folder);
    std::filesystem::create_directory(path);
    const tests_support::Outcome run = runQuizrun(folder, wholeSession());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string said = "Не удаётся записать журнал теста " + path.substr(folder.size() + 1) +
                             ": если компьютер выключится,\r\nответы этого теста пропадут. Тест "
                             "продолжается.\r\n";
    EXPECT_NE(run.output.find(said), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(said), run.output.rfind(said));
    EXPECT_EQ(tests_support::readFile(folder + "/out.res"), uninterrupted);
    EXPECT_TRUE(copiesIn(folder).empty());
}

}  // namespace
