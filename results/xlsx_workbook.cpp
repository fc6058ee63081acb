/*
 * Writes the report's figures into a four-sheet workbook through libxlsxwriter. writeWorkbook
 * opens the book, makes the shared formats, lets one function fill each sheet and then closes the
 * book, which is when the file is completed. Each sheet function writes its headings in row 0 and
 * its data from row 1 downwards, never going back to an earlier row. Columns are matched to
 * headings by position alone, so a change to a title list needs the same change in the calls that
 * write the row. A figure that is not known leaves its cell blank but still takes up its column.
 */
#include "results/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>

#include "results/csv_table.h"
#include "results/name_parts.h"
#include "results/summary_text.h"

namespace results {

namespace {

// Cell formats shared by the sheets. They belong to the workbook and are valid only until it is
// closed.
struct Formats {
    lxw_format* heading;
    lxw_format* date;
    lxw_format* share;    // 0.00
    lxw_format* percent;  // 0 %
};

// The four formats are created in the order of the struct's fields and then set up by name.
Formats makeFormats(lxw_workbook* book) {
    Formats f{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
              workbook_add_format(book)};
    format_set_bold(f.heading);
    format_set_text_wrap(f.heading);
    // Dates are stored as numbers in a workbook, so without this format the cell would show a day
    // count.
    format_set_num_format(f.date, "dd.mm.yyyy");
    format_set_num_format(f.share, "0.00");
    format_set_num_format(f.percent, "0%");
    return f;
}

// Must run before any data row of the sheet, because in constant-memory mode a row can no longer
// be written once a later one has been started.
void headings(lxw_worksheet* sheet, const std::vector<std::string>& titles, const Formats& f) {
    for (size_t c = 0; c < titles.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c].c_str(), f.heading);
    // Freezes everything above row 1, and no columns.
    worksheet_freeze_panes(sheet, 1, 0);
}

// Columns 0 to 7 are fixed, and from column 8 on each task takes three: its index, the answer and
// the seconds. Task k of a student, counted from 0, thus starts at column 8 + 3k.
void studentSheet(lxw_workbook* book, const std::vector<StudentBlock>& students, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Ученики");
    // The headings are made for the student with the most tasks; rows of students with fewer
    // simply end earlier.
    headings(sheet, studentColumns(mostPositions(students)), f);
    worksheet_set_column(sheet, 1, 1, 28, nullptr);
    worksheet_set_column(sheet, 7, 7, 11, nullptr);
    lxw_row_t row = 1;
    for (const StudentBlock& s : students) {
        const NameParts parts = splitName(s.name);
        worksheet_write_number(sheet, row, 0, s.personalNumber, nullptr);
        worksheet_write_string(sheet, row, 1, parts.name.c_str(), nullptr);
        // Without a group the cell is not written at all, so it stays truly empty.
        if (!parts.group.empty())
            worksheet_write_string(sheet, row, 2, parts.group.c_str(), nullptr);
        // These fill columns 3 to 6, in this order.
        const int numbers[] = {s.mark, s.correctCount, s.manyTask, s.usedSeconds};
        for (lxw_col_t c = 0; c < 4; ++c)
            worksheet_write_number(sheet, row, 3 + c, numbers[c], nullptr);
        lxw_datetime date = {s.date.year, s.date.month, s.date.day, 0, 0, 0};
        worksheet_write_datetime(sheet, row, 7, &date, f.date);
        lxw_col_t col = 8;
        for (const TaskCell& cell : s.cells) {
            worksheet_write_number(sheet, row, col++, cell.taskIndex, nullptr);
            // A wrong answer is stored as the number of the chosen frame, so the column can be
            // filtered by it; the other outcomes are words from answerText.
            if (cell.answer == Answer::WRONG)
                worksheet_write_number(sheet, row, col++, cell.frame, nullptr);
            else
                worksheet_write_string(sheet, row, col++, answerText(cell).c_str(), nullptr);
            // A timeout has no seconds of its own to show. The column is still stepped over below,
            // which keeps the next task under its own headings.
            if (cell.answer != Answer::TIMEOUT)
                worksheet_write_number(sheet, row, col, cell.seconds, nullptr);
            ++col;
        }
        ++row;
    }
}

// Finds how many wrong-frame columns the task sheet needs: one more than the highest frame index
// that was ever chosen wrongly. Wrong picks of frames 0 and 3 give 4 columns, with 1 and 2 kept
// between them; no wrong picks give 0.
int framesSeen(const std::vector<TestFigures>& tests) {
    int frames = 0;
    for (const TestFigures& test : tests)
        for (const TaskStats& t : test.taskStats)
            for (int k = 0; k < library::MAX_FRAMES; ++k)
                if (t.wrongFrames[size_t(k)] > 0) frames = std::max(frames, k + 1);
    return frames;
}

// Leaves the cell blank when the value is not known, so that it cannot be taken for a real 0 or
// enter a spreadsheet average.
void figure(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const Figure& value,
            lxw_format* format) {
    if (value.known) worksheet_write_number(sheet, row, col, value.value, format);
}

// Writes a row of cells left to right.
struct RowWriter {
    // The methods below move col on by one for each value, blank or not, so the order of the calls
    // is the order of the columns. A new writer is made for each row and starts at column 0.
    lxw_worksheet* sheet;
    lxw_row_t row;
    lxw_col_t col = 0;

    void number(double value, lxw_format* format = nullptr) {
        worksheet_write_number(sheet, row, col++, value, format);
    }
    void known(const Figure& value, lxw_format* format) {
        // col advances even when figure writes nothing.
        figure(sheet, row, col++, value, format);
    }
    void text(const std::string& value) {
        if (!value.empty()) worksheet_write_string(sheet, row, col, value.c_str(), nullptr);
        ++col;
    }
    void moments(const Moments& m, lxw_format* format) {
        // The order must match the five moment titles in testSheet.
        for (const Figure* f : {&m.mean, &m.median, &m.sd, &m.skewness, &m.kurtosis})
            known(*f, format);
    }
    void marks(const ClassSummary& s) {
        // Runs from mark 5 down to 2, as the headings do, while the array counts up from mark 2:
        // mark 5 is at index 3.
        for (int mark = 5; mark >= 2; --mark) number(s.marks[size_t(mark - 2)]);
    }
};

const char* coefficientName(Coefficient c) {
    switch (c) {
        case Coefficient::KR20:
            return "KR-20";
        case Coefficient::STANDARDIZED:
            return "стандартизованный";
        case Coefficient::NONE:
            break;
    }
    // The empty name makes RowWriter::text leave the cell blank.
    return "";
}

// One row per test, with 23 columns: the test's two sizes, two sets of five moments, then the
// eleven titles listed singly.
void testSheet(lxw_workbook* book, const std::vector<TestFigures>& tests, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Тест");
    std::vector<std::string> titles = {"Задач", "Учеников"};
    // The outer loop is over what is measured, so all five moments of the number correct come
    // before those of the share, as the two moments calls below write them.
    for (const char* what : {"верных", "доли верных"})
        for (const char* moment : {"Среднее", "Медиана", "Ст. отклонение", "Асимметрия", "Эксцесс"})
            titles.push_back(std::string(moment) + " " + what);
    for (const char* title : {"Надёжность", "Коэффициент", "Учеников в коэффициенте", "Пар задач",
                              "Средняя корреляция задач", "Ошибка измерения, верных", "«5»", "«4»",
                              "«3»", "«2»", "Средняя отметка"})
        titles.push_back(title);
    headings(sheet, titles, f);
    lxw_row_t row = 1;
    for (const TestFigures& test : tests) {
        const TestStats& t = test.test;
        RowWriter w{sheet, row++};
        w.number(test.tasks);
        w.number(t.students);
        w.moments(t.correct, f.share);
        w.moments(t.share, f.share);
        w.known(t.reliability.value, f.share);
        w.text(coefficientName(t.reliability.coefficient));
        w.number(t.reliability.students);
        // Stays 0 for KR-20, which uses no pairs.
        w.number(t.reliability.pairs);
        w.known(t.reliability.meanCorrelation, f.share);
        w.known(t.sem, f.share);
        w.marks(test.summary);
        w.known(test.summary.meanMark, f.share);
    }
}

// One row per class within each test, so a class that took tests of two lengths appears twice. The
// first column tells such rows apart.
void classSheet(lxw_workbook* book, const std::vector<TestFigures>& tests, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Классы");
    headings(sheet,
             {"Задач", "Класс", "Учеников", "«5»", "«4»", "«3»", "«2»", "Средняя отметка",
              "Средняя доля верных", "Медиана времени, с"},
             f);
    lxw_row_t row = 1;
    for (const TestFigures& test : tests) {
        for (const ClassFigures& c : test.classes) {
            RowWriter w{sheet, row++};
            w.number(test.tasks);
            // Blank for the row of students without a class.
            w.text(c.group);
            w.number(c.summary.students);
            w.marks(c.summary);
            w.known(c.summary.meanMark, f.share);
            w.known(c.share.mean, f.share);
            w.known(c.summary.medianSeconds, nullptr);
        }
    }
}

// One row per task of each test: 16 fixed columns, then the wrong-frame columns, then the remarks.
// A task used in tests of different lengths gets a row for each.
void taskSheet(lxw_workbook* book, const std::vector<TestFigures>& tests,
               const std::map<int, TaskLook>& looks, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Задачи");
    std::vector<std::string> titles = {"Задач в тесте",
                                       "Задача",
                                       "Название",
                                       "Дано",
                                       "Верно",
                                       "p",
                                       "Ст. отклонение",
                                       "D",
                                       "r",
                                       "Эффективность различения",
                                       "Угадывание",
                                       "Время вышло",
                                       "Время вышло, доля",
                                       "Медиана, с",
                                       "Нижний квартиль, с",
                                       "Верхний квартиль, с"};
    // Counted over all the tests before the headings are written, so that every row has the same
    // columns and the remarks stay under their title.
    const int frames = framesSeen(tests);
    for (int k = 0; k < frames; ++k) titles.push_back("Неверная рамка " + std::to_string(k));
    titles.push_back("Замечания");
    headings(sheet, titles, f);
    worksheet_set_column(sheet, 2, 2, 30, nullptr);
    // The remarks are the last title, and their column shifts with the number of frames.
    worksheet_set_column(sheet, lxw_col_t(titles.size() - 1), lxw_col_t(titles.size() - 1), 30,
                         nullptr);
    lxw_row_t row = 1;
    for (const TestFigures& test : tests) {
        for (const TaskStats& t : test.taskStats) {
            RowWriter w{sheet, row++};
            w.number(test.tasks);
            w.number(t.taskIndex);
            // Looked up with find because a task may have no look, as when its record could not be
            // read; its name is then left blank.
            const auto look = looks.find(t.taskIndex);
            w.text(look == looks.end() ? "" : look->second.name);
            w.number(t.put);
            w.number(t.correct);
            w.number(t.p, f.share);
            w.known(t.sd, f.share);
            w.known(t.discrimination, f.share);
            w.known(t.correlation, f.share);
            w.known(t.efficiency, f.share);
            w.known(guessScore(looks, t.taskIndex), f.share);
            w.number(t.timeouts);
            w.number(t.timeoutShare, f.percent);
            w.known(t.seconds.median, nullptr);
            w.known(t.seconds.lower, nullptr);
            w.known(t.seconds.upper, nullptr);
            // Zeros are written here, since no wrong picks of a frame is a real count. framesSeen
            // returns at most MAX_FRAMES, so k stays within the range it scanned.
            for (int k = 0; k < frames; ++k) w.number(t.wrongFrames[size_t(k)]);
            w.text(flagWords(Language::RUSSIAN, t.flags));
        }
    }
}

}  // namespace

int writeWorkbook(const std::string& path, const std::vector<StudentBlock>& students,
                  const std::vector<TestFigures>& tests, const std::map<int, TaskLook>& looks) {
    lxw_workbook_options options = {};
    // Keeps only the current row in memory, which is why the sheets are filled strictly downwards.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (book == nullptr) return -1;
    const Formats formats = makeFormats(book);
    studentSheet(book, students, formats);
    testSheet(book, tests, formats);
    classSheet(book, tests, formats);
    taskSheet(book, tests, looks, formats);
    // Closing writes out the file and frees the book with its sheets and formats, so none of them
    // may be used afterwards.
    return workbook_close(book) == LXW_NO_ERROR ? 0 : -1;
}

}  // namespace results
