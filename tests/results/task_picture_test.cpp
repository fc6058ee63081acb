// The report's drawing of a task against the runner's own screen: every task of the
// demo library, in each of the three modes, snapped while the runner shows it, is
// drawn the same from the library record, pixel for pixel outside the frames (where
// the runner's outline moves); and the report's picture marks the frames.
#include "library/task_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "library/directory.h"
#include "results/results_file.h"
#include "tests/demo/classroom_copy.h"
#include "tests/support/exact_bytes.h"
#include "tests/support/scenario.h"

namespace {

// Has to equal the ManyTask value in the QUIZCONF written below, because it sets how many
// snapshots the script takes and how many result cells are read back.
constexpr int DEMO_TASKS = 10;

// The band is three pixels wide along each side and lies around the edge lines x, x + width, y and
// y + height. A frame with x = 100 and width = 50 loses columns 99 to 101 and 149 to 151 within
// its height, while its interior from 102 to 148 is still compared.
bool onAFrameBorder(const library::RecordView& task, int x, int y) {
    for (int k = 0; k < task.frameCount; ++k) {
        const library::AnswerFrame& f = task.frames[k];
        const bool inX = x >= f.x - 1 && x <= f.x + f.width + 1;
        const bool inY = y >= f.y - 1 && y <= f.y + f.height + 1;
        const bool nearX = x <= f.x + 1 || x >= f.x + f.width - 1;
        const bool nearY = y <= f.y + 1 || y >= f.y + f.height - 1;
        if (inX && inY && (nearX || nearY)) return true;
    }
    return false;
}

// The views from task() are made from a pointer into bytes, so keep the DemoLibrary alive for as
// long as such a view is in use.
struct DemoLibrary {
    tests_support::ExactBytes bytes;
    library::TaskDirectory directory;

    // EXPECT is used because gtest's ASSERT macros need a function that returns void. A wrong
    // index is therefore recorded as a failure and the view is still returned.
    library::RecordView task(int k) const {
        library::TaskLocation location;
        library::RecordView view;
        EXPECT_EQ(library::locateTaskIn(bytes.data(), directory, k, &location), 0);
        EXPECT_EQ(library::viewRecord(bytes.data() + location.offset, location.size, &view), 0);
        return view;
    }
};

DemoLibrary demoLibrary(const std::string& folder) {
    DemoLibrary demo{tests_support::exactCopy(tests_support::readFile(folder + "/quiz_lib.qzl")),
                     {}};
    EXPECT_EQ(library::viewDirectory(demo.bytes.data(), demo.bytes.size, &demo.directory), 0);
    return demo;
}

TEST(TaskPicture, EveryDemoTaskIsDrawnAsTheRunnerShowsIt) {
    const std::string folder = tests_demo::make("results-task-pictures");
    tests_support::writeFile(
        folder + "/QUIZCONF",
        "Libname quiz_lib.qzl\r\nManyTask 10\r\nTotalTime 600\r\nTaskTime 60\r\nShowTime 20\r\n"
        "Show-Yes 1\r\n"
        "Output out.res\r\n");
    std::string script = "type 5\nkey Enter\ntype Проверка 9А\nkey Enter\nkey Space\n";
    for (int k = 0; k < DEMO_TASKS; ++k)
        script += "wait 2.5\nsnap task" + std::to_string(k) + ".png\nkey Enter\n";
    script += "wait 1.5\nkey Esc\n";
    const tests_support::Outcome run =
        tests_support::run({QUIZRUN_PATH, folder, script, {}, {{"QUIZ_SEED", "5"}}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The size checks are ASSERTs since the loop below indexes students[0] and its cells without
    // looking again.
    results::ResultsSet set;
    ASSERT_TRUE(
        results::readResultsFile(folder + "/out.res", &set, [](const results::ScanEvent&) {}));
    ASSERT_EQ(set.students.size(), 1u);
    ASSERT_EQ(set.students[0].cells.size(), size_t(DEMO_TASKS));
    const DemoLibrary demo = demoLibrary(folder);
    std::set<int> modes;
    for (int position = 0; position < DEMO_TASKS; ++position) {
        // Snapshots are numbered by place in the session and library records by index, so the
        // results file supplies the link between the two.
        const int index = set.students[0].cells[size_t(position)].taskIndex;
        const library::RecordView task = demo.task(index);
        modes.insert(task.mode);
        const library::RgbImage drawn = library::rgbOf(library::drawTaskScreen(task));
        const tests_support::Image shown =
            tests_support::readPng(folder + "/task" + std::to_string(position) + ".png");
        // The sizes must agree before the pixel loop, which uses one pair of coordinates for both
        // images.
        ASSERT_EQ(shown.width, drawn.width) << index;
        ASSERT_EQ(shown.height, drawn.height) << index;
        // Counting the differences gives one message for a task instead of one for each wrong
        // pixel.
        int differing = 0, compared = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x) {
                if (onAFrameBorder(task, x, y)) continue;
                ++compared;
                differing +=
                    shown.at(x, y) != drawn.pixels[size_t(y) * size_t(drawn.width) + size_t(x)];
            }
        EXPECT_EQ(differing, 0) << "task " << index << " in mode " << task.mode;
        // Keeps the zero above from passing on an almost empty comparison: at 640 by 480, more
        // than 230400 pixels must have been compared.
        EXPECT_GT(compared, drawn.width * drawn.height * 3 / 4);
    }
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2}));
}

TEST(TaskPicture, TheReportsPictureNumbersTheFramesAndMarksTheRightOne) {
    const std::string folder = tests_demo::make("results-task-marks");
    const DemoLibrary demo = demoLibrary(folder);
    const library::RecordView task = demo.task(1);
    library::RgbImage image = library::rgbOf(library::drawTaskScreen(task));
    library::markFrames(image, task);
    for (int k = 0; k < task.frameCount; ++k) {
        const library::AnswerFrame& f = task.frames[k];
        const uint32_t expected = k == task.correctFrame ? 0x00C853 : 0xFF9100;
        // The middle of the bottom edge stays clear of the label in the top left corner. With x =
        // 200, y = 100, width = 80 and height = 50 it is row 150, column 240, or index 150 * 640 +
        // 240 = 96240.
        const size_t bottomMiddle = size_t(f.y + f.height) * 640 + size_t(f.x + f.width / 2);
        EXPECT_EQ(image.pixels[bottomMiddle], expected) << k;
        // The label's ink is black on the frame's colour.
        int ink = 0;
        for (int y = f.y; y < f.y + 20; ++y)
            for (int x = f.x; x < f.x + 20; ++x)
                ink += image.pixels[size_t(y) * 640 + size_t(x)] == 0;
        EXPECT_GT(ink, 10) << k;
    }
    const library::RgbImage small = library::scaledTo(image, 320, 240);
    EXPECT_EQ(small.pixels.size(), 320u * 240u);
}

}  // namespace
