// Twenty quizrun processes at once, each serving 25 students into one results file and
// one roster on a shared drive: 500 blocks, each whole, one Ctrl-Z at the end, and
// every new student in the roster once; the same for runners all started in the shared
// folder itself, each with a journal of its own, and with some of them killed, their
// tests resumed and their students served again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/runner/journal_session.h"
#include "tests/runner/runner_scenario.h"

namespace {

struct Classroom {
    int runners;
    int students;           // each runner's
    bool oneFolder;         // every runner in the shared folder, else each in its own
    bool ownHosts = false;  // each runner a PC of its own name (QUIZ_HOST pcN), else one PC
};

std::string hostOf(int runner) {
    return "pc" + std::to_string(runner);
}
constexpr size_t LINE_BYTES = 78 + 2;  // every line of a block, CR LF included
constexpr int BLOCK_LINES = 7;         // two tasks: one row of cells

int personalNumber(const Classroom& room, int runner, int s) {
    return 1 + runner * room.students + s;
}

// The keys of each task's answer.
const std::string ANSWERS[2] = {"wait 1.5\nkey Enter\n", "wait 2.5\nkey Space\nkey Enter\n"};

// A student who is new (the name typed, added to the roster) or in the roster.
std::string identification(int number, bool listed) {
    const std::string n = std::to_string(number);
    if (listed) return "type " + n + "\nkey Enter\nkey Enter\n";
    return "type " + n + "\nkey Enter\ntype Ученик " + n + " ╬\nkey Enter\nkey Space\n";
}

// Each student is new: number, name, good luck, both tasks answered, farewell.
std::string classScript(const Classroom& room, int runner) {
    std::string script;
    for (int s = 0; s < room.students; ++s) {
        script += identification(personalNumber(room, runner, s), false) + ANSWERS[0] + ANSWERS[1];
        script += s + 1 < room.students ? "key Space\n" : "key Esc\n";
    }
    return script;
}

// Where runner r starts and leaves its script, output and exit code.
std::string runnerFolder(const Classroom& room, const std::string& folder, int r) {
    return room.oneFolder ? folder + "/shared" : folder + "/runner" + std::to_string(r);
}

// Starts every runner, all sharing drive S:, and waits for all; runner r of killAt
// kills itself before its file call killAt[r].
void runAtOnce(const Classroom& room, const std::string& folder,
               const std::map<int, int>& killAt = {}) {
    const std::string shared = folder + "/shared";
    std::string command;
    for (int r = 0; r < room.runners; ++r) {
        const std::string own = runnerFolder(room, folder, r);
        const std::string tag = std::to_string(r);
        std::filesystem::create_directories(own);
        tests_support::writeFile(
            own + "/QUIZCONF",
            tests_runner::crlfText({"Libname S:\\lib.qzl", "ManyTask 2", "TaskTime 30",
                                    "Persons S:\\class.nam", "Output S:\\out.res", "Show-Yes 2"}));
        tests_support::writeFile(own + "/.script" + tag, classScript(room, r));
        const auto kill = killAt.find(r);
        const std::string killCall =
            (kill == killAt.end() ? "" : " QUIZ_KILL_CALL=" + std::to_string(kill->second)) +
            (room.ownHosts ? " QUIZ_HOST=" + hostOf(r) : "");
        command += "(cd '" + own + "' && env QUIZ_VIDEO=headless QUIZ_SCRIPT=.script" + tag +
                   killCall + " QUIZ_SEED=" + tag + " QUIZ_DRIVE_S='" + shared +
                   "' '" QUIZRUN_PATH "' >.stdout" + tag + " 2>.stderr" + tag +
                   " </dev/null; echo $? >.exit" + tag + ") & ";
    }
    ASSERT_EQ(std::system((command + "wait").c_str()), 0);
}

// The CP866 lines of the file before its final Ctrl-Z, each without its CR LF.
std::vector<std::string> linesBeforeMarker(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", at)) {
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(bytes.substr(at), "\x1A");
    return lines;
}

void expectEveryStudentOnce(const Classroom& room, const std::string& shared);

void serveAtOnce(const Classroom& room) {
    const std::string folder = tests_runner::testFolder();
    const std::string shared = folder + "/shared";
    std::filesystem::create_directories(shared);
    tests_runner::makeLibrary(shared + "/lib.qzl", tests_runner::plainTasks(5));
    runAtOnce(room, folder);
    for (int r = 0; r < room.runners; ++r) {
        const std::string own = runnerFolder(room, folder, r) + "/";
        const std::string tag = std::to_string(r);
        EXPECT_EQ(tests_support::readFile(own + ".exit" + tag), "0\n")
            << tests_support::readFile(own + ".stderr" + tag);
        EXPECT_EQ(tests_support::readFile(own + ".stdout" + tag).find("Тест прервался"),
                  std::string::npos)
            << "runner " << r << " was offered another's test";
    }
    for (const auto& entry : std::filesystem::directory_iterator(shared)) {
        const std::string extension = entry.path().extension().string();
        EXPECT_TRUE(extension != ".jnl" && extension != ".TMP") << entry.path() << " left behind";
    }

    expectEveryStudentOnce(room, shared);
}

// Every student has one whole block in out.res and one line in the roster.
void expectEveryStudentOnce(const Classroom& room, const std::string& shared) {
    const auto count = static_cast<size_t>(room.runners * room.students);
    const std::vector<std::string> results =
        linesBeforeMarker(tests_support::readFile(shared + "/out.res"));
    ASSERT_EQ(results.size(), count * BLOCK_LINES);
    std::set<int> served;
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].size() + 2, LINE_BYTES) << "line " << i;
        const std::string text = tests_runner::toText(results[i]);
        if (i % BLOCK_LINES == 0) {
            EXPECT_TRUE(text.starts_with("╔═════╤")) << "line " << i;
        }
        if (i % BLOCK_LINES == 1) served.insert(std::atoi(text.c_str() + std::string("║").size()));
        if (i % BLOCK_LINES == 6) {
            EXPECT_TRUE(text.starts_with("╚═══╧")) << "line " << i;
        }
    }
    EXPECT_EQ(served.size(), count);

    const std::vector<std::string> roster =
        linesBeforeMarker(tests_support::readFile(shared + "/class.nam"));
    ASSERT_EQ(roster.size(), count);
    std::set<int> listed;
    for (const std::string& line : roster) {
        const int number = std::atoi(line.c_str());
        EXPECT_EQ(tests_runner::toText(line), std::string(5 - std::to_string(number).size(), ' ') +
                                                  std::to_string(number) + ".\tУченик " +
                                                  std::to_string(number) + " ╬");
        listed.insert(number);
    }
    EXPECT_EQ(listed.size(), count);
    EXPECT_EQ(*listed.begin(), 1);
    EXPECT_EQ(*listed.rbegin(), room.runners * room.students);
}

TEST(ManyRunners, TwentyRunnersShareOneResultsFileAndOneRoster) {
    serveAtOnce({20, 25, false});
}

TEST(ManyRunners, SixteenRunnersInTheSharedFolderItselfLoseNoRosterLine) {
    serveAtOnce({16, 4, true});
}

// Whether text (a results file or a roster, as UTF-8) has a line of this student.
bool hasStudent(const std::string& text, const std::string& start, int number) {
    const std::string n = std::to_string(number);
    return text.find(start + std::string(5 - n.size(), ' ') + n) != std::string::npos;
}

// Six of sixteen PCs running in the shared folder are killed at a file call drawn at
// random, as by a power cut; each is started there again and resumes the test it left,
// and one more PC serves the students they never served: every student has one block
// and one roster line.
TEST(ManyRunners, RunnersKilledInTheSharedFolderAreResumedAndLoseNoStudent) {
    const Classroom room{16, 4, true, true};
    const std::string folder = tests_runner::testFolder();
    const std::string shared = folder + "/shared";
    std::filesystem::create_directories(shared);
    tests_runner::makeLibrary(shared + "/lib.qzl", tests_runner::plainTasks(5));
    std::mt19937 random(25);
    std::uniform_int_distribution<int> call(7, 69);  // of a runner of four students, after start-up
    std::map<int, int> killAt;
    for (int r : {1, 3, 5, 9, 11, 13}) killAt[r] = call(random);
    runAtOnce(room, folder, killAt);
    const std::vector<std::pair<std::string, std::string>> drive = {{"QUIZ_DRIVE_S", shared}};

    const auto journalOf = [&](int r) { return shared + "/quizrun-" + hostOf(r) + ".jnl"; };
    int resumed = 0;
    for (const auto& [r, killedAt] : killAt) {
        static library::JournalRecord left;
        std::string keys;  // Esc at the number prompt ends the run: its journal goes
        if (tests_runner::journalWhole(journalOf(r), &left) &&
            left.state == library::JournalState::TESTING) {
            const bool written = hasStudent(tests_runner::readCp866(shared + "/out.res"), "║",
                                            left.student.personalNumber);
            if (!written) keys = "key Enter\n";
            for (int p = left.answered; p < 2 && !written; ++p) keys += ANSWERS[p];
            ++resumed;
        }
        const tests_support::Outcome run = tests_runner::runQuizrun(
            shared, keys + "key Esc\n", {}, {drive[0], {"QUIZ_HOST", hostOf(r)}});
        EXPECT_EQ(run.exitCode, 0)
            << "runner " << r << " killed at call " << killedAt << run.output;
    }
    std::string rest;
    for (int r = 0; r < room.runners; ++r) {
        for (int s = 0; s < room.students; ++s) {
            const int number = personalNumber(room, r, s);
            if (hasStudent(tests_runner::readCp866(shared + "/out.res"), "║", number)) continue;
            const bool listed =
                hasStudent(tests_runner::readCp866(shared + "/class.nam"), "", number);
            rest += identification(number, listed) + ANSWERS[0] + ANSWERS[1] + "key Space\n";
        }
    }
    if (!rest.empty()) {
        EXPECT_EQ(tests_runner::runQuizrun(shared, rest + "key Esc\n", {},
                                           {drive[0], {"QUIZ_HOST", hostOf(room.runners)}})
                      .exitCode,
                  0);
    }
    std::printf("%d journals left a test to resume, %zu bytes of keys served the rest\n", resumed,
                rest.size());
    EXPECT_GT(resumed, 0) << "the kills should leave tests in progress";
    for (const auto& entry : std::filesystem::directory_iterator(shared))
        EXPECT_NE(entry.path().extension(), ".jnl") << entry.path() << " left behind";
    expectEveryStudentOnce(room, shared);
}

}  // namespace
