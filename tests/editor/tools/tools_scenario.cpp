// Helpers of the editing tools' script tests.
#include "tests/editor/tools/tools_scenario.h"

#include <gtest/gtest.h>

#include "tests/editor/shell/task_bytes.h"
#include "tools/demo/pcx_writer.h"

namespace tests_editor_tools {

// Builds the key scripts that drive the editor's menu bar, reads back the task a run saved, and
// makes and samples four-plane images. The script strings are meant to be joined: openSubmenu and
// a quit script given the same bar item cancel out, since the Left steps undo the Right steps.
// imagePixel reads the same plane layout that pcxFile fills in.
std::string repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

std::string openSubmenu(int item) {
    return "key" + repeat("Right", item) + " Enter\n";
}

std::string saveAndQuit(int item) {
    return "key Esc" + repeat("Left", item) + " Enter Down Enter\nkey Enter\nkey Esc Esc\n";
}

std::string saveFramelessAndQuit(int item) {
    return "key Esc" + repeat("Left", item) + " Enter Down Enter\nkey Enter Enter\nkey Esc Esc\n";
}

SavedTask lastSavedTask(const tests_editor_shell::EditorRun& run, const std::string& name) {
    SavedTask saved;
    const std::vector<std::string> records = tests_editor_shell::recordsOf(run.file(name));
    // With no record in the file, valid stays false and the view is not filled in.
    if (records.empty()) return saved;
    saved.record = records.back();
    // The view points into saved.record, so the record is stored first and its bytes must outlive
    // the view.
    saved.valid = library::viewRecord(reinterpret_cast<const uint8_t*>(saved.record.data()),
                                      static_cast<uint32_t>(saved.record.size()), &saved.view) == 0;
    return saved;
}

SavedTask savedTaskOf(const tests_editor_shell::EditorRun& run) {
    // Both checks are EXPECTs: a failure is reported and the task still returned, so a caller
    // looks at valid before using the view.
    EXPECT_EQ(run.outcome.exitCode, 255) << run.outcome.errors;
    SavedTask saved = lastSavedTask(run);
    EXPECT_TRUE(saved.valid) << "no valid task record in the library";
    return saved;
}

std::string pcxFile(int width, int height, const std::function<int(int x, int y)>& colourAt,
                    const platform::gfx::Palette& palette) {
    // Bytes of one plane's row, rounded up: a width of 9 gives 2.
    const int strip = (width + 7) / 8;
    // Four size bytes, the planes and two trailing zero bytes.
    std::vector<uint8_t> block(static_cast<size_t>(6 + 4 * strip * height), 0);
    // Sizes are stored less one, low byte first: 640 becomes 0x7F, 0x02.
    block[0] = static_cast<uint8_t>(width - 1), block[1] = static_cast<uint8_t>((width - 1) >> 8);
    block[2] = static_cast<uint8_t>(height - 1), block[3] = static_cast<uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < 4; ++plane)
                if ((colourAt(x, y) >> plane) & 1)
                    block[static_cast<size_t>(4 + (4 * y + 3 - plane) * strip + x / 8)] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
    const std::vector<uint8_t> file = tools::demo::encodeFourPlanes(block.data(), palette);
    return std::string(file.begin(), file.end());
}

int imagePixel(const uint8_t* image, int x, int y) {
    const int width = (image[0] | (image[1] << 8)) + 1;
    const int rowBytes = (width + 7) / 8;
    const uint8_t* row = image + 4 + 4 * rowBytes * y;
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) {
        // Plane 3 lies first in a row. For x = 10 the pixel is bit 5 of the strip's byte 1.
        const uint8_t byte = row[(3 - plane) * rowBytes + x / 8];
        colour |= ((byte >> (7 - x % 8)) & 1) << plane;
    }
    return colour;
}

std::string lineText(const SavedTask& task, int index) {
    return task.view.lines[index].text;
}

tests_support::Image runnerScreen(const std::string& folder, const char* quizrun) {
    tests_support::writeFile(
        folder + "/QUIZCONF",
        "Libname quiz_lib.qzl\r\nManyTask 1\r\nTaskTime 60\r\nOutput out.res\r\n");
    tests_support::Run run;
    run.program = quizrun;
    run.folder = folder;
    run.script =
        "type 12\nkey Enter\ntype Иванов\nkey Enter\nkey Esc\n"
        "wait 4\nsnap runner.png\nkey Enter\nwait 30\nkey Esc\n";
    run.env = {{"QUIZ_SEED", "7"}};
    const tests_support::Outcome outcome = tests_support::run(run);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    return tests_support::readPng(folder + "/runner.png");
}

}  // namespace tests_editor_tools
