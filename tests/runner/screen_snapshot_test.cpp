// The title screen and a task screen as the student sees them: the title's two
// lines in their colours, the countdown bar cut back to the time left, the moving
// outline on the marked frame only, and the task's text in its colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/runner/runner_scenario.h"

namespace {

constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t BLUE = 0x0000AA;    // colour 1
constexpr uint32_t YELLOW = 0xFFFF55;  // colour 14
constexpr uint32_t WHITE = 0xFFFFFF;   // colour 15, the largest

std::set<uint32_t> colours(const tests_support::Image& image, int left, int top, int right,
                           int bottom) {
    std::set<uint32_t> found;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) found.insert(image.at(x, y));
    return found;
}

TEST(ScreenSnapshot, TitleAndTaskScreens) {
    std::string folder = tests_runner::testFolder();
    tests_runner::makeLibrary(folder + "/lib.qzl", tests_runner::plainTasks(2));
    tests_support::writeFile(folder + "/QUIZCONF",
                             tests_runner::crlfText({"Libname lib.qzl", "ManyTask 2", "TaskTime 12",
                                                     "ShowTime 10", "Output out.res"}));
    tests_support::Outcome run =
        tests_runner::runQuizrun(folder,
                                 "type 12\nkey Enter\ntype Иванов\nkey Enter\nkey Esc\n"
                                 "snap title.png\nwait 3.5\nsnap task.png\nkey Esc\n");
    EXPECT_EQ(run.exitCode, 1) << run.errors;

    tests_support::Image title = tests_support::readPng(folder + "/title.png");
    ASSERT_EQ(title.height, 350);
    // "Задача N1" three times the 8 x 8 font, centred on row 174; the time left below it.
    EXPECT_EQ(colours(title, 0, 162, 639, 186), (std::set<uint32_t>{BLACK, WHITE}));
    EXPECT_EQ(colours(title, 0, 190, 639, 205), (std::set<uint32_t>{BLACK, BLUE}));
    EXPECT_EQ(colours(title, 0, 0, 639, 150), (std::set<uint32_t>{BLACK}));

    tests_support::Image task = tests_support::readPng(folder + "/task.png");
    ASSERT_EQ(task.height, 350);
    // Nine seconds of ten left: the bar runs to 9 * 639 / 10 = 575, the number at the end.
    EXPECT_EQ(colours(task, 574, 0, 574, 8).count(WHITE), 1u);
    EXPECT_EQ(colours(task, 575, 0, 628, 8), (std::set<uint32_t>{BLACK}));
    EXPECT_EQ(colours(task, 631, 0, 639, 7), (std::set<uint32_t>{BLACK, WHITE}));
    // The seed marks frame 1 (300, 100)-(400, 140) first; frame 0 shows nothing.
    EXPECT_GT(colours(task, 300, 100, 400, 100).size(), 1u);
    EXPECT_GT(colours(task, 400, 100, 400, 140).size(), 1u);
    EXPECT_EQ(colours(task, 100, 100, 200, 140), (std::set<uint32_t>{BLACK}));
    // The text line in colour 14, rows 21 to 34 of the 14-row font.
    EXPECT_EQ(colours(task, 16, 21, 207, 34), (std::set<uint32_t>{BLACK, YELLOW}));
    EXPECT_EQ(colours(task, 0, 35, 639, 99), (std::set<uint32_t>{BLACK}));
}

}  // namespace
