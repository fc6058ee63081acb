// quizres on results files that real quizrun runs left on three PCs of the demo
// classroom, the second PC's file starting as a copy of the first's.
#include "tests/results/classroom_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/results_file.h"
#include "results/summary_text.h"
#include "tests/support/browser.h"
#include "tests/support/scenario.h"

namespace {

using tests_results::Row;

// Puts the program first and the results files last, so args holds just the options in between.
// The command runs in files.folder, so a relative name such as class.csv is written there, where
// the tests then look for it. All the files are given on each run, and so each run has to cope
// with the overlapping blocks.
tests_support::Outcome quizres(std::vector<std::string> args) {
    const tests_results::Files& files = tests_results::classroomFiles();
    args.insert(args.begin(), QUIZRES_PATH);
    args.insert(args.end(), files.results.begin(), files.results.end());
    return tests_support::runCommand(files.folder, args, {{"LANG", "C.UTF-8"}, {"LC_ALL", ""}});
}

// Builds the table with plain joins: nothing is quoted or guarded. It therefore fits only a class
// whose names and groups hold no semicolon or quote and begin with no formula sign; those cases
// belong to csv_table_test.cpp.
std::string expectedCsv(const std::vector<Row>& rows) {
    size_t positions = 0;
    // Each position takes three cells, so a row of 9 cells reached 3 positions. The longest row
    // sets the width of the heading and of all rows.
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
        // A shorter row is filled up with empty fields: with 3 positions, a row of 3 cells is
        // followed by six more semicolons.
        for (size_t i = 0; i < positions * 3; ++i)
            csv += ";" + (i < r.cells.size() ? r.cells[i] : "");
        csv += "\r\n";
    }
    return csv;
}

// Guards what the other tests rest on. The first two files hold 4 + 8 = 12 blocks, yet all the
// files together give 10, so at least two blocks stand in both; without that overlap the tests for
// counting a student once would prove nothing.
TEST(ClassroomResults, TheFilesHoldTheClassWithOverlappingBlocks) {
    const tests_results::Files& files = tests_results::classroomFiles();
    EXPECT_EQ(tests_results::blocksOf({files.results[0]}).size(), 4u);
    EXPECT_EQ(tests_results::blocksOf({files.results[1]}).size(), 8u);
    const std::vector<Row> rows = tests_results::blocksOf(files.results);
    ASSERT_EQ(rows.size(), 10u);
    int timeouts = 0;
    for (const Row& r : rows)
        for (const std::string& cell : r.cells) timeouts += cell == "timeout";
    // A comparison adds 1 or 0, so this is the number of cells that say timeout. One is needed for
    // the tables and slips below to show a timeout at all.
    EXPECT_EQ(timeouts, 1);
}

// The expected text comes from blocksOf, which reads the files without quizres, so a mistake in
// the program's reader can't hide on both sides. The comparison is byte for byte, order of
// students included.
TEST(ClassroomResults, TheCsvHoldsEveryStudentOnceAsTheFilesShow) {
    const tests_results::Files& files = tests_results::classroomFiles();
    const tests_support::Outcome run = quizres({"--csv", "class.csv"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Exit code 0 isn't enough: any message on the error stream fails the test too.
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(tests_support::readFile(files.folder + "/class.csv"),
              expectedCsv(tests_results::blocksOf(files.results)));
}

TEST(ClassroomResults, TheSummaryCountsEachStudentOnce) {
    const tests_support::Outcome run = quizres({});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.output.starts_with("Test of 3 tasks\nStudents: 10\n")) << run.output;
    // Every task line's "Put" adds up to the three tasks of each of the ten students.
    const size_t table = run.output.find("Task ");
    int put = 0;
    // Starts on the line after the table's heading and stops at the first empty line. The capital
    // letter in "Task " keeps the search from stopping at "Test of 3 tasks".
    for (size_t line = run.output.find('\n', table) + 1; run.output[line] != '\n';
         line = run.output.find('\n', line) + 1) {
        int index = 0, times = 0;
        // Also ends the loop if no empty line follows: find then gives npos, npos + 1 wraps to 0,
        // and the first line of the output, which starts with a word, fails to scan.
        ASSERT_EQ(std::sscanf(run.output.c_str() + line, "%d %d", &index, &times), 2);
        put += times;
    }
    // 10 students with 3 tasks each. A student counted twice would add 3 more.
    EXPECT_EQ(put, 30);
}

// The workbook's cells as openpyxl reads them: "SHEET\tROW\tCOLUMN" -> "TYPE\tVALUE".
std::map<std::string, std::string> workbookCells(const std::string& path) {
    const tests_results::Files& files = tests_results::classroomFiles();
    const tests_support::Outcome read = tests_support::runCommand(
        files.folder,
        {"/usr/bin/python3", QUIZ_SOURCE_DIR "/tests/results/read_workbook.py", path});
    // EXPECT, since a failed ASSERT returns without a value and can't be used in a function that
    // returns one.
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    std::map<std::string, std::string> cells;
    std::istringstream lines(read.output);
    for (std::string line; std::getline(lines, line);) {
        // A cell's key ends at the third tab: "Ученики\t2\t1\tint\t101" gives the key
        // "Ученики\t2\t1" and the value "int\t101". Later tabs stay in the value. A frozen line
        // has just two tabs and is cut at its last one: "Ученики\tfrozen\tA2".
        size_t third = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
        if (line.find("\tfrozen\t") != std::string::npos) third = line.rfind('\t');
        cells[line.substr(0, third)] = line.substr(third + 1);
    }
    return cells;
}

// Writes expected cells in the form workbookCells returns. It keeps a reference, so several sheets
// can fill one map, which must outlive them. Row 1 is the headings; the caller raises row before
// each row of data.
struct SheetCells {
    std::map<std::string, std::string>& cells;
    std::string sheet;
    int row = 1;

    // Creates the entry if there is none, so a call alone, with nothing assigned, already makes
    // the test expect a cell.
    std::string& at(int column) {
        return cells[sheet + "\t" + std::to_string(row) + "\t" + std::to_string(column)];
    }
    // Whole values are expected as integers, others with six decimals: 3.0 becomes "int\t3" and
    // 0.25 becomes "float\t0.250000". A share of exactly 1 is thus an int.
    void number(int column, double value) {
        if (value == std::floor(value))
            at(column) = "int\t" + std::to_string(static_cast<long>(value));
        else
            at(column) = "float\t" + std::to_string(value);
    }
    void text(int column, const std::string& value) { at(column) = "str\t" + value; }
    void whole(int column, const std::string& value) { at(column) = "int\t" + value; }
    // A figure that isn't known adds no entry, so a workbook that writes a cell for it, even a
    // zero, fails the comparison.
    void figure(int column, const results::Figure& f) {
        if (f.known) number(column, f.value);
    }
};

// Floats are compared to 6 decimals, as std::to_string writes them.
std::map<std::string, std::string> roundedFloats(std::map<std::string, std::string> cells) {
    // Both sides pass through here, so "float\t0.3333333333" and "float\t0.333333" compare equal.
    // Integers and texts stay as they are, and an int never equals a float.
    for (auto& [where, value] : cells)
        if (value.starts_with("float\t"))
            value = "float\t" + std::to_string(std::stod(value.substr(6)));
    return cells;
}

// The students' sheet is expected from blocksOf, but the tasks' sheet from the program's own
// reader and analyseTasks. For the tasks this checks that the figures reach the right cells with
// the right types, not that they are computed correctly.
TEST(ClassroomResults, TheWorkbookHoldsTheTableAndTheTaskFiguresAsNumbersAndDates) {
    const tests_results::Files& files = tests_results::classroomFiles();
    const tests_support::Outcome run = quizres({"--xlsx", "class.xlsx"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    std::map<std::string, std::string> expected = {{"Ученики\tfrozen", "A2"},
                                                   {"Задачи\tfrozen", "A2"}};
    SheetCells students{expected, "Ученики"};
    // Runs on through both loops: columns 1 to 8 for the student, then three for each of the 3
    // positions, 9 to 17.
    int column = 1;
    for (const char* title :
         {"№", "Ученик", "Группа", "Отметка", "Верно", "Задач", "Секунд", "Дата"})
        students.text(column++, title);
    for (int k = 1; k <= 3; ++k)
        for (const char* title : {"Задача ", "Ответ ", "Секунд "})
            students.text(column++, title + std::to_string(k));
    for (const Row& r : tests_results::blocksOf(files.results)) {
        ++students.row;
        students.whole(1, r.number);
        students.text(2, r.name);
        students.text(3, r.group);
        const std::string numbers[] = {r.mark, r.correct, r.tasks, r.seconds};
        for (int c = 0; c < 4; ++c) students.whole(4 + c, numbers[c]);
        students.at(8) = "date\t" + r.date;
        for (size_t i = 0; i < r.cells.size(); ++i) {
            const std::string& cell = r.cells[i];
            // An empty text adds no entry, so no cell is expected in its place.
            if (cell.empty()) continue;
            const bool word = cell == "Ok" || cell == "timeout";
            // Cell 0 goes to column 9, and cell 3, the second position's task, to column 12. What
            // is neither Ok nor timeout is a number: a task, a frame or seconds.
            students.at(9 + int(i)) = (word ? "str\t" : "int\t") + cell;
        }
    }

    results::ResultsSet set;
    for (const std::string& path : files.results)
        results::readResultsFile(path, &set, [](const results::ScanEvent&) {});
    SheetCells tasks{expected, "Задачи"};
    column = 1;
    for (const char* title :
         {"Задач в тесте", "Задача", "Название", "Дано", "Верно", "p", "Ст. отклонение", "D", "r",
          "Эффективность различения", "Угадывание", "Время вышло", "Время вышло, доля",
          "Медиана, с", "Нижний квартиль, с", "Верхний квартиль, с"})
        tasks.text(column++, title);
    const std::vector<results::TaskStats> stats = results::analyseTasks(set.students);
    // One more than the highest wrong frame chosen in any task, so all rows share the same
    // columns. If only frames 1 and 3 were chosen, it is 4: columns 17 to 20 are frames 0 to 3,
    // and the remarks move to column 21.
    int frames = 0;
    for (const results::TaskStats& t : stats)
        for (int k = 0; k < 16; ++k)
            if (t.wrongFrames[size_t(k)] > 0) frames = std::max(frames, k + 1);
    for (int k = 0; k < frames; ++k) tasks.text(17 + k, "Неверная рамка " + std::to_string(k));
    tasks.text(17 + frames, "Замечания");
    for (const results::TaskStats& t : stats) {
        ++tasks.row;
        tasks.number(1, 3);
        // Columns 3 and 11 have headings but get no values; this run is given no --library.
        tasks.number(2, t.taskIndex);
        tasks.number(4, t.put);
        tasks.number(5, t.correct);
        tasks.number(6, t.p);
        tasks.figure(7, t.sd);
        tasks.figure(8, t.discrimination);
        tasks.figure(9, t.correlation);
        tasks.figure(10, t.efficiency);
        tasks.number(12, t.timeouts);
        tasks.number(13, t.timeoutShare);
        tasks.figure(14, t.seconds.median);
        tasks.figure(15, t.seconds.lower);
        tasks.figure(16, t.seconds.upper);
        // Frames nobody chose in this task are expected as 0, not left out.
        for (int k = 0; k < frames; ++k) tasks.number(17 + k, t.wrongFrames[size_t(k)]);
        const std::string flags = results::flagWords(results::Language::RUSSIAN, t.flags);
        if (!flags.empty()) tasks.text(17 + frames, flags);
    }
    // The sheets of the test and the classes are checked against an independent
    // computation in test_statistics_test.cpp.
    std::map<std::string, std::string> cells = workbookCells("class.xlsx");
    std::erase_if(cells, [](const auto& cell) {
        return cell.first.starts_with("Тест\t") || cell.first.starts_with("Классы\t");
    });
    // Whole maps are compared, so a cell too many fails as well as a missing or different one.
    EXPECT_EQ(roundedFloats(cells), roundedFloats(expected));
}

// The page as the browser shows it in a window of that size ("1000,1600").
tests_support::Image screenshot(const std::string& folder, const std::string& page,
                                const std::string& size, const std::string& name) {
    const tests_support::Outcome shot = tests_support::chromium(
        folder, {"--window-size=" + size, "--screenshot=" + folder + "/" + name, page});
    EXPECT_EQ(shot.exitCode, 0) << shot.errors;
    return tests_support::readPng(folder + "/" + name);
}

// Counts exact matches only. Blended pixels at the edges of shapes and letters are missed, so the
// tests compare with rough bounds, not exact counts.
size_t pixelsOf(const tests_support::Image& image, uint32_t colour) {
    return size_t(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

TEST(ClassroomResults, TheReportReadsInABrowserAndPrintsOnA4) {
    const tests_results::Files& files = tests_results::classroomFiles();
    const tests_support::Outcome run =
        quizres({"--library", "quiz_lib.qzl", "--html", "class.html"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string page = "file://" + files.folder + "/class.html";

    const tests_support::Image shot = screenshot(files.folder, page, "1000,1600", "report.png");
    ASSERT_EQ(shot.width, 1000);
    const size_t white = pixelsOf(shot, 0xFFFFFF);
    // For a shot of 1000 by 1600 pixels the bound is 1,440,000 white ones.
    EXPECT_LT(white, shot.pixels.size() * 9 / 10) << "the page is blank";
    // Seven students got the mark 2: its column is the tallest of the chart.
    EXPECT_GT(pixelsOf(shot, 0xC62828), 4000u) << "no column of the mark 2";
    EXPECT_GT(pixelsOf(shot, 0x1565C0), 1000u) << "no histogram of the seconds";
    EXPECT_GT(pixelsOf(shot, 0x2E7D32), 200u) << "no bar of right answers";

    ASSERT_EQ(tests_support::chromium(files.folder,
                                      {"--no-pdf-header-footer",
                                       "--print-to-pdf=" + files.folder + "/report.pdf", page})
                  .exitCode,
              0);
    const tests_support::Outcome info =
        tests_support::runCommand(files.folder, {"pdfinfo", "report.pdf"});
    EXPECT_NE(info.output.find("(A4)"), std::string::npos) << info.output;
    const tests_support::Outcome text =
        tests_support::runCommand(files.folder, {"pdftotext", "report.pdf", "-"});
    ASSERT_EQ(text.exitCode, 0) << text.errors;
    // Each name must come out of the PDF in one piece; one wrapped onto a second line isn't found.
    for (const Row& r : tests_results::blocksOf(files.results))
        EXPECT_NE(text.output.find(r.name), std::string::npos) << r.name;
    for (const char* words : {"Результаты теста", "Отметки", "Затраченное время", "Задачи",
                              "Ученики", "Арифметика", "трудная", "медиана"})
        EXPECT_NE(text.output.find(words), std::string::npos) << words;

    // A phone's width: the charts are drawn there too, and the tables' rows are cards
    // whose flags stay on the screen (each task of ten students is "мало данных").
    const tests_support::Image phone = screenshot(files.folder, page, "390,3000", "phone.png");
    ASSERT_EQ(phone.width, 390);
    EXPECT_GT(pixelsOf(phone, 0xC62828), 1000u);
    EXPECT_GT(pixelsOf(phone, 0xEEEEEE), 5u * 300) << "the flags are off the screen";
}

}  // namespace

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ClassroomResults, ASlipPerStudentPrintsWholeOnA4) {
    const tests_results::Files& files = tests_results::classroomFiles();
    const tests_support::Outcome run =
        quizres({"--library", "quiz_lib.qzl", "--slips", "slips.html"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(
        tests_support::chromium(files.folder, {"--no-pdf-header-footer",
                                               "--print-to-pdf=" + files.folder + "/slips.pdf",
                                               "file://" + files.folder + "/slips.html"})
            .exitCode,
        0);
    EXPECT_NE(tests_support::runCommand(files.folder, {"pdfinfo", "slips.pdf"}).output.find("(A4)"),
              std::string::npos);
    const std::string text =
        tests_support::runCommand(files.folder, {"pdftotext", "slips.pdf", "-"}).output;
    // The text of each slip: from a line that is a student's name to the next such
    // line or the page's end, so that a slip split between pages is found torn.
    const std::vector<Row> rows = tests_results::blocksOf(files.results);
    std::vector<std::string> slips;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // pdftotext ends a page with a form feed, which getline leaves at the head of the next
        // page's first line. It is removed before the comparison with the names, or a slip at the
        // top of a page would go unnoticed.
        const bool pageStarts = line.starts_with('\f');
        if (pageStarts) line.erase(0, 1);
        const bool name =
            std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return line == r.name; });
        // A name at the top of a page opens one slip, not two. The rest of a torn slip opens an
        // entry without a name, which matches no row.
        if (name || pageStarts) slips.push_back("");
        if (!slips.empty()) slips.back() += line + "\n";
    }
    for (const Row& r : rows) {
        const std::string head = "№ " + r.number + " · отметка «" + r.mark + "» · верно " +
                                 r.correct + " из " + r.tasks + " · " + r.seconds + " с";
        // True only for a slip with this student's name, heading, every task and the exact number
        // of wrong and late answers. Missing lines and lines of another slip both spoil it.
        const auto whole = [&](const std::string& slip) {
            if (!slip.starts_with(r.name + "\n") || slip.find(head) == std::string::npos)
                return false;
            size_t wrong = 0, late = 0;
            for (size_t i = 0; i + 2 < r.cells.size(); i += 3) {
                // The colon keeps task 1 from being found in "Задача 11:".
                if (slip.find("Задача " + r.cells[i] + ":") == std::string::npos) return false;
                // A wrong answer is a cell with a frame's number. The answers Ok, 2, timeout give
                // wrong = 1 and late = 1.
                wrong += r.cells[i + 1] != "Ok" && r.cells[i + 1] != "timeout";
                late += r.cells[i + 1] == "timeout";
            }
            return count(slip, "неверно") == wrong && count(slip, "время вышло") == late;
        };
        // Searches all slips, since their order isn't checked here. The number in the heading
        // tells students of the same name apart.
        EXPECT_TRUE(std::any_of(slips.begin(), slips.end(), whole)) << r.name << " " << head;
    }
}

}  // namespace
