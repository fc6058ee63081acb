#include "tests/support/scenario.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace scenario {

namespace {

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string makeFolder(const std::string& name) {
    const char* base = std::getenv("TEST_TMPDIR");
    std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
    std::filesystem::path folder =
        root / ("quiz-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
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

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

Outcome run(const Run& r) {
    std::string scriptPath = r.folder + "/.script";
    writeFile(scriptPath, r.script);
    std::string command = "cd " + shellQuote(r.folder) + " && env QUIZ_VIDEO=headless";
    command += " QUIZ_SCRIPT=" + shellQuote(scriptPath);
    for (const auto& [name, value] : r.env) command += " " + name + "=" + shellQuote(value);
    command += " " + shellQuote(r.program);
    for (const auto& arg : r.args) command += " " + shellQuote(arg);
    command += " >.stdout 2>.stderr </dev/null";
    Outcome outcome;
    int status = std::system(command.c_str());
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.output = readFile(r.folder + "/.stdout");
    outcome.errors = readFile(r.folder + "/.stderr");
    return outcome;
}

Image readPng(const std::string& path) {
    Image image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return image;
    for (auto& p : pixels) p &= 0x00FFFFFF;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels = std::move(pixels);
    return image;
}

}  // namespace scenario
