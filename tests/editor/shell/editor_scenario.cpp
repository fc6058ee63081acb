/*
 * Starts the editor as a separate process on a folder and a key script, then gives tests the means
 * to examine the result. Both run functions choose the program and its arguments and leave the
 * rest to runProgram, which adds the log setting, waits for the outcome and loads the log. The log
 * is kept as text in EditorRun, while snapshots and files are read from the folder when asked for,
 * so later changes there show through.
 */
#include "tests/editor/shell/editor_scenario.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace tests_editor_shell {

tests_support::Image EditorRun::snap(const std::string& name) const {
    return tests_support::readPng(folder + "/" + name);
}

std::string EditorRun::file(const std::string& name) const {
    return tests_support::readFile(folder + "/" + name);
}

bool EditorRun::exists(const std::string& name) const {
    return tests_support::fileExists(folder + "/" + name);
}

int EditorRun::bells() const {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line == "bell") ++count;
    return count;
}

// Call it only while a test runs, since current_test_info() is null otherwise. Parameterised names
// contain slashes, which would act as path separators: Keys/LineInput becomes Keys-LineInput.
std::string newFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '-';
    return tests_support::makeFolder(name);
}

namespace {

// run arrives with program and args set; its folder, script and env are overwritten here.
EditorRun runProgram(tests_support::Run run, const std::string& folder, const std::string& script,
                     const std::vector<std::pair<std::string, std::string>>& env) {
    run.folder = folder;
    run.script = script;
    run.env = env;
    run.env.emplace_back("QUIZ_LOG", folder + "/.log");
    EditorRun result;
    result.folder = folder;
    result.outcome = tests_support::run(run);
    result.log = tests_support::readFile(folder + "/.log");
    return result;
}

}  // namespace

EditorRun runEditor(const std::string& folder, const std::string& script,
                    const std::vector<std::pair<std::string, std::string>>& env) {
    tests_support::Run run;
    run.program = QUIZSMTH_PATH;
    return runProgram(run, folder, script, env);
}

EditorRun runEditorUnprivileged(const std::string& folder, const std::string& script) {
    tests_support::Run run;
    run.program = QUIZSMTH_PATH;
    // Root bypasses permission bits, so a test of a read-only file would prove nothing.
    if (geteuid() == 0) {
        // The other user must be able to create the log and snapshots in this folder.
        std::filesystem::permissions(folder, std::filesystem::perms::all);
        run.program = "setpriv";
        // setpriv takes the editor's path as the command to run, after its own options.
        run.args = {"--reuid=65534", "--regid=65534", "--clear-groups", QUIZSMTH_PATH};
    }
    return runProgram(run, folder, script, {});
}

int countColour(const tests_support::Image& image, uint32_t colour, int left, int top, int right,
                int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (image.at(x, y) == colour) ++count;
    return count;
}

// Images of different sizes never match, even if the rectangles would.
bool sameRegion(const tests_support::Image& a, const tests_support::Image& b, int left, int top,
                int right, int bottom) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

}  // namespace tests_editor_shell
