// The item statistics against figures worked out by hand on small classes.
#include "results/item_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using results::Answer;
using results::StudentBlock;
using results::TaskCell;

// Checks the class summary and the per-task figures on classes small enough to work out on paper.
// These helpers make one cell each, and student() counts the right answers from the cells so that
// the two agree. Fractions are compared within a tolerance, while the medians and quartiles are
// exact in binary and compared for equality. The later tests take the cases where a figure is
// negative, zero or not known.
TaskCell ok(int task, int seconds) {
    return {task, Answer::CORRECT, 0, seconds};
}
TaskCell wrong(int task, int frame, int seconds) {
    return {task, Answer::WRONG, frame, seconds};
}
TaskCell late(int task) {
    return {task, Answer::TIMEOUT, 0, 0};
}

StudentBlock student(int mark, int usedSeconds, std::vector<TaskCell> cells) {
    StudentBlock s;
    s.mark = mark;
    s.usedSeconds = usedSeconds;
    s.cells = std::move(cells);
    for (const TaskCell& c : s.cells) s.correctCount += c.answer == Answer::CORRECT;
    s.manyTask = static_cast<int>(s.cells.size());
    return s;
}

// Seven students: six got tasks 0, 1, 2 (shares 1, 2/3, 1/3, 1/3, 0, 1/3), one got
// task 3 alone.
std::vector<StudentBlock> smallClass() {
    return {
        student(5, 40, {ok(0, 10), ok(1, 4), ok(2, 5)}),
        student(4, 50, {ok(0, 20), ok(1, 4), wrong(2, 1, 7)}),
        student(3, 60, {ok(0, 30), wrong(1, 2, 4), wrong(2, 1, 9)}),
        student(3, 70, {wrong(0, 1, 40), ok(1, 4), late(2)}),
        student(2, 80, {wrong(0, 1, 50), wrong(1, 2, 4), wrong(2, 2, 11)}),
        student(3, 90, {ok(0, 60), wrong(1, 2, 4), wrong(2, 1, 13)}),
        student(5, 3, {ok(3, 3)}),
    };
}

TEST(ItemAnalysis, TheClassSummary) {
    const results::ClassSummary s = results::summarise(smallClass());
    EXPECT_EQ(s.students, 7);
    // The array starts at mark 2: one 2, three 3s, one 4 and two 5s.
    EXPECT_EQ(s.marks, (std::array<int, 4>{1, 3, 1, 2}));
    EXPECT_NEAR(s.meanMark.value, 25.0 / 7, 1e-12);
    // Sorted, the times are 3, 40, 50, 60, 70, 80, 90, and the fourth is the middle one.
    EXPECT_EQ(s.medianSeconds.value, 60);
}

TEST(ItemAnalysis, FiguresOfEachTaskAsWorkedOutByHand) {
    const std::vector<results::TaskStats> t = results::analyseTasks(smallClass());
    ASSERT_EQ(t.size(), 4u);
    // Ranked by the share over the other two tasks, the groups weigh 27 % of 6, 1.62
    // students each; a tie group at a cut counts in proportion. Task 0: the rest
    // scores 1 | 1/2 1/2 | 0 0 0 with the answers 1 | 1 0 | 1 0 1 give the upper group
    // (1 + 0.62 / 2) / 1.62 and the lower 2/3, D 23/162. Task 1: 1 | 1/2 1/2 1/2 | 0 0
    // with 1 | 1 0 0 | 1 0: (1 + 0.62 / 3) / 1.62 - 1/2 = 119/486. DE: the covariance
    // with the rest score over that of both sorted alike. Put to 6: few data.
    const struct {
        int put, correct, timeouts;
        double p, sd, d, r, de;
        double median, q1, q3;
        int topWrong, topWrongCount;
        uint8_t flags;
    } expected[] = {
        {6, 4, 0, 4.0 / 6, std::sqrt(12.0 / 45), 23.0 / 162, 1 / (2 * std::sqrt(10.0)), 0.25, 35,
         22.5, 47.5, 1, 2, results::FLAG_FEW_DATA},
        {6, 3, 0, 0.5, std::sqrt(0.3), 119.0 / 486, 0.25 / std::sqrt(1.0625), 1.0 / 3, 4, 4, 4, 2,
         3, results::FLAG_FEW_DATA},
        {6, 1, 1, 1.0 / 6, std::sqrt(1.0 / 6), 0.5, (5.0 / 12) / std::sqrt(5.0 / 6 * 17.0 / 24), 1,
         9, 7, 11, 1, 3, results::FLAG_FEW_DATA},
    };
    for (int k = 0; k < 3; ++k) {
        const results::TaskStats& s = t[size_t(k)];
        const auto& e = expected[k];
        EXPECT_EQ(s.taskIndex, k);
        EXPECT_EQ(s.put, e.put) << k;
        EXPECT_EQ(s.correct, e.correct) << k;
        EXPECT_EQ(s.timeouts, e.timeouts) << k;
        EXPECT_NEAR(s.p, e.p, 1e-12) << k;
        EXPECT_NEAR(s.timeoutShare, double(e.timeouts) / e.put, 1e-12) << k;
        EXPECT_NEAR(s.sd.value, e.sd, 1e-12) << k;
        EXPECT_NEAR(s.discrimination.value, e.d, 1e-12) << k;
        EXPECT_NEAR(s.correlation.value, e.r, 1e-9) << k;
        EXPECT_NEAR(s.efficiency.value, e.de, 1e-12) << k;
        EXPECT_EQ(s.seconds.median.value, e.median) << k;
        EXPECT_EQ(s.seconds.lower.value, e.q1) << k;
        EXPECT_EQ(s.seconds.upper.value, e.q3) << k;
        EXPECT_EQ(s.topWrongFrame, e.topWrong) << k;
        EXPECT_EQ(s.wrongFrames[size_t(e.topWrong)], e.topWrongCount) << k;
        EXPECT_EQ(s.flags, e.flags) << k;
    }
    // Put once: no groups to compare and no other task to correlate with.
    EXPECT_EQ(t[3].put, 1);
    EXPECT_FALSE(t[3].discrimination.known);
    EXPECT_FALSE(t[3].correlation.known);
    EXPECT_EQ(t[3].topWrongFrame, -1);
    EXPECT_EQ(t[3].flags, results::FLAG_FEW_DATA);
}

TEST(ItemAnalysis, ATaskTheWeakerStudentsGotRightIsFlaggedFromTenStudentsOn) {
    std::vector<StudentBlock> students;
    for (int i = 0; i < 5; ++i) {
        students.push_back(student(4, 10, {wrong(0, 3, 5), ok(1, 5), ok(2, 5)}));
        students.push_back(student(2, 10, {ok(0, 5), wrong(1, 1, 5), wrong(2, 1, 5)}));
    }
    const std::vector<results::TaskStats> t = results::analyseTasks(students);
    EXPECT_NEAR(t[0].p, 0.5, 1e-12);
    EXPECT_NEAR(t[0].discrimination.value, -1, 1e-12);
    EXPECT_NEAR(t[0].correlation.value, -1, 1e-12);
    EXPECT_EQ(t[0].flags, results::FLAG_WEAK_DISCRIMINATION | results::FLAG_NEGATIVE_CORRELATION);
}

TEST(ItemAnalysis, TooHardAndTooEasyStartPastTheirThresholds) {
    // Ten students on one task: p = 0.2 and p = 0.9 exactly are neither.
    const struct {
        int correct;
        uint8_t flags;
    } cases[] = {{1, results::FLAG_TOO_HARD}, {2, 0}, {9, 0}, {10, results::FLAG_TOO_EASY}};
    for (const auto& c : cases) {
        std::vector<StudentBlock> students;
        for (int s = 0; s < 10; ++s)
            students.push_back(student(3, 10, {s < c.correct ? ok(0, 5) : wrong(0, 1, 5)}));
        const std::vector<results::TaskStats> t = results::analyseTasks(students);
        EXPECT_EQ(t[0].flags & (results::FLAG_TOO_HARD | results::FLAG_TOO_EASY), c.flags)
            << c.correct << " of 10";
    }
}

TEST(ItemAnalysis, AllTimedOutHasNoSecondsAndNoSpread) {
    const std::vector<results::TaskStats> t =
        results::analyseTasks({student(2, 60, {late(4)}), student(2, 60, {late(4)})});
    EXPECT_FALSE(t[0].seconds.median.known);
    EXPECT_EQ(t[0].timeoutShare, 1);
    EXPECT_FALSE(t[0].discrimination.known);  // no other task to rank the students by
    EXPECT_FALSE(t[0].correlation.known);
    EXPECT_FALSE(t[0].efficiency.known);
}

}  // namespace
