/*
 * Writes the class as a workbook of two sheets, one row per student and one per task, under
 * headings in row 0. writeWorkbook opens the book, makes the shared formats, fills the sheets and
 * closes the book; libxlsxwriter owns the sheets and formats, so their pointers are good only
 * until the close. Columns are placed by number, so the titles and the writes of a sheet have to
 * keep the same order. A value left out leaves its cell empty, and the columns after it stay in
 * place.
 */
#include "results/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>

#include "results/csv_table.h"
#include "results/name_parts.h"
#include "results/summary_text.h"

namespace results {

namespace {

struct Formats {
    lxw_format* heading;
    lxw_format* date;
    lxw_format* share;    // 0.00
    lxw_format* percent;  // 0 %
};

Formats makeFormats(lxw_workbook* book) {
    Formats f{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
              workbook_add_format(book)};
    format_set_bold(f.heading);
    format_set_text_wrap(f.heading);
    format_set_num_format(f.date, "dd.mm.yyyy");
    format_set_num_format(f.share, "0.00");
    // Excel multiplies by 100 for display, so the cell holds the share itself: 0.25 shows as 25%.
    format_set_num_format(f.percent, "0%");
    return f;
}

void headings(lxw_worksheet* sheet, const std::vector<std::string>& titles, const Formats& f) {
    for (size_t c = 0; c < titles.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c].c_str(), f.heading);
    // One row and no column stay in view when the sheet is scrolled.
    worksheet_freeze_panes(sheet, 1, 0);
}

void studentSheet(lxw_workbook* book, const std::vector<StudentBlock>& students, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Ученики");
    headings(sheet, studentColumns(mostPositions(students)), f);
    worksheet_set_column(sheet, 1, 1, 28, nullptr);
    // Room for the ten characters of dd.mm.yyyy.
    worksheet_set_column(sheet, 7, 7, 11, nullptr);
    lxw_row_t row = 1;
    for (const StudentBlock& s : students) {
        const NameParts parts = splitName(s.name);
        worksheet_write_number(sheet, row, 0, s.personalNumber, nullptr);
        worksheet_write_string(sheet, row, 1, parts.name.c_str(), nullptr);
        if (!parts.group.empty())
            worksheet_write_string(sheet, row, 2, parts.group.c_str(), nullptr);
        // These fill columns 3 to 6 in this order, which the headings from studentColumns have to
        // match.
        const int numbers[] = {s.mark, s.correctCount, s.manyTask, s.usedSeconds};
        for (lxw_col_t c = 0; c < 4; ++c)
            worksheet_write_number(sheet, row, 3 + c, numbers[c], nullptr);
        lxw_datetime date = {s.date.year, s.date.month, s.date.day, 0, 0, 0};
        worksheet_write_datetime(sheet, row, 7, &date, f.date);
        // A cell takes three columns, for task, answer and seconds, so the one with index i starts
        // at 8 + 3 * i: the second at 11.
        lxw_col_t col = 8;
        for (const TaskCell& cell : s.cells) {
            worksheet_write_number(sheet, row, col++, cell.taskIndex, nullptr);
            // Only a wrong answer is written as a number, that of the frame chosen; the others are
            // text.
            if (cell.answer == Answer::WRONG)
                worksheet_write_number(sheet, row, col++, cell.frame, nullptr);
            else
                worksheet_write_string(sheet, row, col++, answerText(cell).c_str(), nullptr);
            if (cell.answer != Answer::TIMEOUT)
                worksheet_write_number(sheet, row, col, cell.seconds, nullptr);
            // Moves on after a timeout too, or the next task would slide into the empty seconds
            // column.
            ++col;
        }
        ++row;
    }
}

// One more than the highest frame chosen wrongly, not the count of such frames: if only 0 and 3
// were chosen, the result is 4, and frames 1 and 2 get columns of zeros. This keeps frame k in
// column 12 + k. With no wrong choice there are no frame columns.
int framesSeen(const std::vector<TaskStats>& tasks) {
    int frames = 0;
    for (const TaskStats& t : tasks)
        for (int k = 0; k < library::MAX_FRAMES; ++k)
            if (t.wrongFrames[size_t(k)] > 0) frames = std::max(frames, k + 1);
    return frames;
}

// An unknown figure leaves the cell empty, as a 0 would count in averages made in Excel.
void figure(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const Figure& value,
            lxw_format* format) {
    if (value.known) worksheet_write_number(sheet, row, col, value.value, format);
}

void taskSheet(lxw_workbook* book, const std::vector<TaskStats>& tasks,
               const std::map<int, std::string>& names, const Formats& f) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Задачи");
    // Twelve fixed titles for columns 0 to 11. The frame columns start at 12, so a change here
    // moves them and the remarks, which stand in column 12 + frames.
    std::vector<std::string> titles = {"Задача",
                                       "Название",
                                       "Дано",
                                       "Верно",
                                       "p",
                                       "D",
                                       "r",
                                       "Время вышло",
                                       "Время вышло, доля",
                                       "Медиана, с",
                                       "Нижний квартиль, с",
                                       "Верхний квартиль, с"};
    const int frames = framesSeen(tasks);
    for (int k = 0; k < frames; ++k) titles.push_back("Неверная рамка " + std::to_string(k));
    titles.push_back("Замечания");
    headings(sheet, titles, f);
    worksheet_set_column(sheet, 1, 1, 30, nullptr);
    worksheet_set_column(sheet, lxw_col_t(titles.size() - 1), lxw_col_t(titles.size() - 1), 30,
                         nullptr);
    lxw_row_t row = 1;
    for (const TaskStats& t : tasks) {
        worksheet_write_number(sheet, row, 0, t.taskIndex, nullptr);
        const auto name = names.find(t.taskIndex);
        if (name != names.end())
            worksheet_write_string(sheet, row, 1, name->second.c_str(), nullptr);
        worksheet_write_number(sheet, row, 2, t.put, nullptr);
        worksheet_write_number(sheet, row, 3, t.correct, nullptr);
        worksheet_write_number(sheet, row, 4, t.p, f.share);
        figure(sheet, row, 5, t.discrimination, f.share);
        figure(sheet, row, 6, t.correlation, f.share);
        worksheet_write_number(sheet, row, 7, t.timeouts, nullptr);
        worksheet_write_number(sheet, row, 8, t.timeoutShare, f.percent);
        figure(sheet, row, 9, t.seconds.median, nullptr);
        figure(sheet, row, 10, t.seconds.lower, nullptr);
        figure(sheet, row, 11, t.seconds.upper, nullptr);
        for (int k = 0; k < frames; ++k)
            worksheet_write_number(sheet, row, lxw_col_t(12 + k), t.wrongFrames[size_t(k)],
                                   nullptr);
        const std::string flags = flagWords(Language::RUSSIAN, t.flags);
        if (!flags.empty())
            worksheet_write_string(sheet, row, lxw_col_t(12 + frames), flags.c_str(), nullptr);
        ++row;
    }
}

}  // namespace

int writeWorkbook(const std::string& path, const std::vector<StudentBlock>& students,
                  const std::vector<TaskStats>& tasks,
                  const std::map<int, std::string>& taskNames) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr) return -1;
    const Formats formats = makeFormats(book);
    studentSheet(book, students, formats);
    taskSheet(book, tasks, taskNames, formats);
    // The close is what writes the file and frees the book, so a path that cannot be written shows
    // up here and not at workbook_new.
    return workbook_close(book) == LXW_NO_ERROR ? 0 : -1;
}

}  // namespace results
