// Printing a results block through a stand-in lp on the PATH: UTF-8 text without the
// end marker and with a form feed, or the raw CP866 bytes on request; a job that cannot
// be handed over is kept whole in unprinted.res and the farewell says so.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/charset/cp866.h"
#include "tests/runner/runner_scenario.h"

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

const std::string STUDENT =
    "type 12\nkey Enter\ntype Иванов Пётр 9Б\nkey Enter\nkey Esc\nwait 2\nkey Enter\n";
const std::string KEPT = "Результат сохранён в файле unprinted.res\r\n";
const std::string NOT_READY = "**** Принтер не готов !";

class PrintingTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder = tests_runner::testFolder();
        bin = folder + "/bin";
        mkdir(bin.c_str(), 0755);
        tests_runner::TaskSpec task;
        task.frames = {{200, 30, 100, 150}};
        tests_runner::makeLibrary(folder + "/lib.qzl", {task});
        tests_support::writeFile(
            folder + "/QUIZCONF",
            tests_runner::crlfText({"Libname lib.qzl", "ManyTask 1", "Output PRN", "Show-Yes 1"}));
    }
    // A stand-in lp running body, with its standard input in the folder's file printed.
    void makeLp(const std::string& body) {
        tests_support::writeFile(bin + "/lp", "#!/bin/sh\n" + body + "\n");
        chmod((bin + "/lp").c_str(), 0755);
    }
    tests_support::Outcome print(const std::string& keys, Env env = {}) {
        // Without a stand-in, the PATH holds no lp at all.
        const bool lp = tests_support::fileExists(bin + "/lp");
        env.emplace_back("PATH", lp ? bin + ":/usr/bin:/bin" : bin);
        return tests_runner::runQuizrun(folder, STUDENT + keys + "key Esc\n", {}, env);
    }
    // The block as the results file holds it: CP866 ending with its Ctrl-Z.
    std::string blockWritten() {
        writeConfigOutput("out.res");
        EXPECT_EQ(tests_runner::runQuizrun(folder, STUDENT + "key Esc\n").exitCode, 0);
        writeConfigOutput("PRN");
        return tests_support::readFile(folder + "/out.res");
    }
    void writeConfigOutput(const std::string& output) {
        tests_support::writeFile(folder + "/QUIZCONF",
                                 tests_runner::crlfText({"Libname lib.qzl", "ManyTask 1",
                                                         "Output " + output, "Show-Yes 1"}));
    }
    std::string folder;
    std::string bin;
};

TEST_F(PrintingTest, AJobIsUtf8TextEndingWithAFormFeedOrRawCp866OnRequest) {
    const std::string block = blockWritten();
    ASSERT_EQ(block.back(), '\x1A');
    makeLp("cat >> printed");
    tests_support::Outcome run = print("");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(tests_support::readFile(folder + "/printed"),
              platform::charset::toUtf8(block.data(), block.size() - 1) + "\f");
    EXPECT_TRUE(run.output.find(KEPT) == std::string::npos);
    EXPECT_FALSE(tests_support::fileExists(folder + "/unprinted.res"));

    std::remove((folder + "/printed").c_str());
    run = print("", {{"QUIZ_PRINTER_CHARSET", "cp866"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(tests_support::readFile(folder + "/printed"), block);

    run = print("", {{"QUIZ_PRINTER_CHARSET", "koi8-r"}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "quizrun: QUIZ_PRINTER_CHARSET must be utf-8 or cp866\n");
}

struct FailedJobCase {
    const char* what;
    const char* lp;  // the stand-in lp's body; empty: none on the PATH
    Env env;
    std::string keys;  // at the printer's questions
};

TEST_F(PrintingTest, AJobThatCannotBeHandedOverIsKeptInUnprintedRes) {
    const std::string block = blockWritten();
    const std::string earlier = platform::charset::fromUtf8("Раньше\r\n\x1A");
    const FailedJobCase cases[] = {
        {"lp exits 1", "cat > /dev/null; exit 1", {}, ""},
        {"lp exits 1 without reading", "exit 1", {}, ""},
        {"lp killed", "kill -9 $$", {}, ""},
        {"no lp, printed all the same", "", {}, "key Enter\n"},
        {"no lp, printing dropped", "", {}, "key Esc\n"},
        {"a command that cannot start", "", {{"QUIZ_PRINTER", "|./no-such-command"}}, ""},
        {"off line, printing dropped",
         "cat >> printed",
         {{"QUIZ_PRINTER_STATUS", "offline"}},
         "key Esc\n"},
    };
    for (const FailedJobCase& c : cases) {
        std::remove((bin + "/lp").c_str());
        if (*c.lp != '\0') makeLp(c.lp);
        tests_support::writeFile(folder + "/unprinted.res", earlier);
        tests_support::Outcome run = print(c.keys, c.env);
        EXPECT_EQ(run.exitCode, 0) << c.what << run.output << run.errors;
        EXPECT_EQ(tests_support::readFile(folder + "/unprinted.res"),
                  earlier.substr(0, earlier.size() - 1) + block)
            << c.what;
        EXPECT_NE(run.output.find(KEPT + "ДО СВИДАНИЯ!"), std::string::npos)
            << c.what << run.output;
        EXPECT_EQ(run.output.find(NOT_READY) != std::string::npos, !c.keys.empty()) << c.what;
        EXPECT_FALSE(tests_support::fileExists(folder + "/printed")) << c.what;
    }
}

}  // namespace
