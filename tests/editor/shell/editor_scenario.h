#pragma once
// Runs quizsmth headless in a folder of its own from a key script, and reads back what
// the run left: snapshots, files and the event log.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scenario.h"

namespace tests_editor_shell {

// Default EGA palette colours as snapshots show them.
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t BLUE = 0x0000AA;
constexpr uint32_t GREEN = 0x00AA00;
constexpr uint32_t RED = 0xAA0000;
constexpr uint32_t MAGENTA = 0xAA00AA;
constexpr uint32_t DARK_GREY = 0x555555;
constexpr uint32_t LIGHT_GREEN = 0x55FF55;
constexpr uint32_t LIGHT_RED = 0xFF5555;
constexpr uint32_t LIGHT_MAGENTA = 0xFF55FF;
constexpr uint32_t YELLOW = 0xFFFF55;
constexpr uint32_t WHITE = 0xFFFFFF;

struct EditorRun {
    std::string folder;
    tests_support::Outcome outcome;
    std::string log;  // the event log

    tests_support::Image snap(const std::string& name) const;
    std::string file(const std::string& name) const;
    bool exists(const std::string& name) const;
    int bells() const;  // "bell" lines in the log
};

// A new folder for one run, named after the running test.
std::string newFolder();
// Runs the editor in folder with the script; env adds QUIZ_* settings.
EditorRun runEditor(const std::string& folder, const std::string& script,
                    const std::vector<std::pair<std::string, std::string>>& env = {});
// runEditor so that file permissions hold: when the tests run as root, the editor runs
// as the user nobody (through setpriv), in a folder opened to every user.
EditorRun runEditorUnprivileged(const std::string& folder, const std::string& script);

// Pixels of colour in the rectangle (inclusive corners).
int countColour(const tests_support::Image& image, uint32_t colour, int left, int top, int right,
                int bottom);
// True when the rectangles of both images hold the same pixels.
bool sameRegion(const tests_support::Image& a, const tests_support::Image& b, int left, int top,
                int right, int bottom);

}  // namespace tests_editor_shell
