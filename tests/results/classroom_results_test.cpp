// quizres on results files that real quizrun runs left on three PCs of the demo
// classroom, the second PC's file starting as a copy of the first's.
#include "tests/results/classroom_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using classroomresults::Row;

scenario::Outcome quizres(std::vector<std::string> args) {
    const classroomresults::Files& files = classroomresults::classroomFiles();
    args.insert(args.begin(), QUIZRES_PATH);
    args.insert(args.end(), files.results.begin(), files.results.end());
    return scenario::runCommand(files.folder, args, {{"LANG", "C.UTF-8"}, {"LC_ALL", ""}});
}

std::string expectedCsv(const std::vector<Row>& rows) {
    size_t positions = 0;
    for (const Row& row : rows) positions = std::max(positions, row.cells.size() / 3);
    std::string csv = "\xEF\xBB\xBF№;Ученик;Группа;Отметка;Верно;Задач;Секунд;Дата";
    for (size_t k = 1; k <= positions; ++k) {
        const std::string n = std::to_string(k);
        csv += ";Задача " + n + ";Ответ " + n + ";Секунд " + n;
    }
    csv += "\r\n";
    for (const Row& r : rows) {
        csv += r.number + ";" + r.name + ";" + r.group + ";" + r.mark + ";" + r.correct + ";" +
               r.tasks + ";" + r.seconds + ";" + r.date;
        for (size_t i = 0; i < positions * 3; ++i)
            csv += ";" + (i < r.cells.size() ? r.cells[i] : "");
        csv += "\r\n";
    }
    return csv;
}

TEST(ClassroomResults, TheFilesHoldTheClassWithOverlappingBlocks) {
    const classroomresults::Files& files = classroomresults::classroomFiles();
    EXPECT_EQ(classroomresults::blocksOf({files.results[0]}).size(), 4u);
    EXPECT_EQ(classroomresults::blocksOf({files.results[1]}).size(), 8u);
    const std::vector<Row> rows = classroomresults::blocksOf(files.results);
    ASSERT_EQ(rows.size(), 10u);
    int timeouts = 0;
    for (const Row& r : rows)
        for (const std::string& cell : r.cells) timeouts += cell == "timeout";
    EXPECT_EQ(timeouts, 1);
}

TEST(ClassroomResults, TheCsvHoldsEveryStudentOnceAsTheFilesShow) {
    const classroomresults::Files& files = classroomresults::classroomFiles();
    const scenario::Outcome run = quizres({"--csv", "class.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(scenario::readFile(files.folder + "/class.csv"),
              expectedCsv(classroomresults::blocksOf(files.results)));
}

TEST(ClassroomResults, TheSummaryCountsEachStudentOnce) {
    const scenario::Outcome run = quizres({});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.output.starts_with("Students: 10\n")) << run.output;
    // Every task line's "Put" adds up to the three tasks of each of the ten students.
    const size_t table = run.output.find("Task ");
    int put = 0;
    for (size_t line = run.output.find('\n', table) + 1; run.output[line] != '\n';
         line = run.output.find('\n', line) + 1) {
        int index = 0, times = 0;
        ASSERT_EQ(std::sscanf(run.output.c_str() + line, "%d %d", &index, &times), 2);
        put += times;
    }
    EXPECT_EQ(put, 30);
}

}  // namespace
