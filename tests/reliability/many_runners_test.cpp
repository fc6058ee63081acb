// Twenty quizrun processes at once, each serving 25 students into one results file and
// one roster on a shared drive: 500 blocks, each whole, one Ctrl-Z at the end, and
// every new student in the roster once; the same for runners all started in the shared
// folder itself, each with a journal of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/runner/runner_scenario.h"

namespace {

struct Classroom {
    int runners;
    int students;    // each runner's
    bool oneFolder;  // every runner in the shared folder, else each in its own
};
constexpr size_t LINE_BYTES = 78 + 2;  // every line of a block, CR LF included
constexpr int BLOCK_LINES = 7;         // two tasks: one row of cells

int personalNumber(const Classroom& room, int runner, int s) {
    return 1 + runner * room.students + s;
}

// Each student is new: number, name, good luck, both tasks answered, farewell.
std::string classScript(const Classroom& room, int runner) {
    std::string script;
    for (int s = 0; s < room.students; ++s) {
        const std::string number = std::to_string(personalNumber(room, runner, s));
        script += "type " + number + "\nkey Enter\ntype Ученик " + number + " ╬\n";
        script += "key Enter\nkey Space\nwait 1.5\nkey Enter\nwait 2.5\nkey Space\nkey Enter\n";
        script += s + 1 < room.students ? "key Space\n" : "key Esc\n";
    }
    return script;
}

// Where runner r starts and leaves its script, output and exit code.
std::string runnerFolder(const Classroom& room, const std::string& folder, int r) {
    return room.oneFolder ? folder + "/shared" : folder + "/runner" + std::to_string(r);
}

// Starts every runner, all sharing drive S:, and waits for all.
void runAtOnce(const Classroom& room, const std::string& folder) {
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
        command += "(cd '" + own + "' && env QUIZ_VIDEO=headless QUIZ_SCRIPT=.script" + tag +
                   " QUIZ_SEED=" + tag + " QUIZ_DRIVE_S='" + shared +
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

void serveAtOnce(const Classroom& room) {
    const std::string folder = tests_runner::testFolder();
    const std::string shared = folder + "/shared";
    std::filesystem::create_directories(shared);
    tests_runner::makeLibrary(shared + "/lib.qzl", tests_runner::plainTasks(5));
    runAtOnce(room, folder);
    const auto count = static_cast<size_t>(room.runners * room.students);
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

}  // namespace
