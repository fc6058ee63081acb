#pragma once
// Runs one of the programs headless from a key script in a folder of its own, and
// gives back what the run left: exit code, console text (UTF-8), standard error.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tests_support {

struct Run {
    std::string program;            // path of the executable
    std::string folder;             // current folder of the run
    std::string script;             // key script text
    std::vector<std::string> args;  // command-line arguments after the program
    std::vector<std::pair<std::string, std::string>> env;  // QUIZ_* settings added
};

struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs the program with QUIZ_VIDEO=headless and the script written to a file.
Outcome run(const Run& run);
// Runs a command (program and arguments) in folder with the settings added to the
// environment and no standard input.
Outcome runCommand(const std::string& folder, const std::vector<std::string>& command,
                   const std::vector<std::pair<std::string, std::string>>& env = {});

// A new empty folder under the test's temporary folder.
std::string makeFolder(const std::string& name);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Reads a PNG written by a snap command; an empty image when it cannot.
Image readPng(const std::string& path);

}  // namespace tests_support
