/*
 * Helpers that run a program through the shell in a given folder and collect what it leaves there.
 * run saves the key script in the folder and puts the headless settings ahead of the caller's,
 * then runCommand quotes everything into one shell line and reads the redirected streams back from
 * files. makeFolder records its folders in one process-wide list, which an exit handler works
 * through, so a test calls it before run.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tests_support {

namespace {

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    // Single quotes make the shell take everything literally except the quote itself, so a quote
    // closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The folders this test process made; they go when it ends with every test passed
// (QUIZ_KEEP_TEST_FOLDERS=1 keeps them), and stay to be looked at after a failure.
struct Folders {
    pid_t owner = 0;
    std::vector<std::filesystem::path> made;
};

Folders folders;

void removeFoldersOfAPass() {
    // A forked child inherits the list and the exit handler; comparing process ids keeps its exit
    // from deleting folders the parent still uses.
    if (getpid() != folders.owner || std::getenv("QUIZ_KEEP_TEST_FOLDERS") != nullptr ||
        !::testing::UnitTest::GetInstance()->Passed())
        return;
    std::error_code ignored;
    for (const auto& folder : folders.made) std::filesystem::remove_all(folder, ignored);
}

void remember(const std::filesystem::path& folder) {
    // Owner 0 matches no calling process, so the first call registers the handler; a forked child
    // starts an empty list instead of adopting its parent's.
    if (folders.owner != getpid()) {
        folders = {getpid(), {}};
        std::atexit(removeFoldersOfAPass);
    }
    folders.made.push_back(folder);
}

}  // namespace

std::string makeFolder(const std::string& name) {
    const char* base = std::getenv("TEST_TMPDIR");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
    // The process id keeps test processes running side by side apart; the same name used twice in
    // one process gives the same folder, emptied again.
    std::filesystem::path folder = root / ("quiz-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    remember(folder);
    return folder.string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

Outcome runCommand(const std::string& folder, const std::vector<std::string>& command,
                   const std::vector<std::pair<std::string, std::string>>& env) {
    std::string line = "cd " + shellQuote(folder) + " && env";
    for (const auto& [name, value] : env) line += " " + name + "=" + shellQuote(value);
    for (const auto& arg : command) line += " " + shellQuote(arg);
    // The redirections follow the cd, so these relative names land in folder, where they are read
    // back below.
    line += " >.stdout 2>.stderr </dev/null";
    Outcome outcome;
    int status = std::system(line.c_str());
    // system returns a wait status, not an exit code; -1 here means that no normal exit was
    // reported.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.output = readFile(folder + "/.stdout");
    outcome.errors = readFile(folder + "/.stderr");
    return outcome;
}

Outcome run(const Run& r) {
    std::string scriptPath = r.folder + "/.script";
    writeFile(scriptPath, r.script);
    // A state folder of the run's own, so that no run reaches the user's (the editor's
    // recovery goes there when the current folder cannot take it); env may name another.
    std::vector<std::pair<std::string, std::string>> env = {
        {"QUIZ_VIDEO", "headless"},
        {"QUIZ_SCRIPT", scriptPath},
        {"XDG_STATE_HOME", r.folder + "/.state"}};
    // env applies assignments from left to right, so a caller's entry replaces a default of the
    // same name.
    env.insert(env.end(), r.env.begin(), r.env.end());
    std::vector<std::string> command = {r.program};
    command.insert(command.end(), r.args.begin(), r.args.end());
    return runCommand(r.folder, command, env);
}

Image readPng(const std::string& path) {
    Image image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return image;
    // On a little-endian machine the bytes B, G, R, A load as 0xAARRGGBB; the mask drops the
    // alpha, so 0xFF102030 becomes 0x00102030.
    for (auto& p : pixels) p &= 0x00FFFFFF;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace tests_support
