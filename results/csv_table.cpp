/*
 * Builds the table as one string: csvTable finds the longest list of cells, writes the titles for
 * that width, then a row per student padded to the same width. Fields go through CsvRow, which
 * adds separators and quotes. The order of fields in studentRow must match the titles in
 * studentColumns.
 */
#include "results/csv_table.h"

#include <algorithm>
#include <cstdio>

#include "results/name_parts.h"

namespace results {

namespace {

constexpr const char* BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr const char* ROW_END = "\r\n";

// Quotes only where needed: with ; as separator, a;b is wrapped in quotes while a,b stays bare. A
// quote inside the field is doubled.
std::string quoted(const std::string& field, char separator) {
    if (field.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

struct CsvRow {
    char separator;
    std::string text;

    // An empty text means that no field was added yet, so the first field of a row must not be
    // empty, or its separator would be lost. Both kinds of row start with a filled one.
    void add(const std::string& field) {
        if (!text.empty()) text += separator;
        text += quoted(field, separator);
    }
};

std::string headerRow(size_t positions, char separator) {
    CsvRow row{separator, {}};
    for (const std::string& title : studentColumns(positions)) row.add(title);
    return row.text;
}

std::string studentRow(const StudentBlock& s, size_t positions, char separator) {
    const NameParts parts = splitName(s.name);
    CsvRow row{separator, {}};
    for (const std::string& field :
         {std::to_string(s.personalNumber), textCell(parts.name), textCell(parts.group),
          std::to_string(s.mark), std::to_string(s.correctCount), std::to_string(s.manyTask),
          std::to_string(s.usedSeconds), isoDate(s.date)})
        row.add(field);
    for (size_t k = 0; k < positions; ++k) {
        // A student with 5 cells in a table of 7 positions gets six empty fields here, which keeps
        // the rows equally long.
        if (k >= s.cells.size()) {
            for (int empty = 0; empty < 3; ++empty) row.add("");
            continue;
        }
        const TaskCell& cell = s.cells[k];
        row.add(std::to_string(cell.taskIndex));
        row.add(answerText(cell));
        row.add(cell.answer == Answer::TIMEOUT ? "" : std::to_string(cell.seconds));
    }
    return row.text;
}

}  // namespace

size_t mostPositions(const std::vector<StudentBlock>& students) {
    size_t most = 0;
    for (const StudentBlock& s : students) most = std::max(most, s.cells.size());
    return most;
}

std::vector<std::string> studentColumns(size_t positions) {
    // Eight fixed titles and three per position: 2 positions give 14 columns.
    std::vector<std::string> titles = {"№",     "Ученик", "Группа", "Отметка",
                                       "Верно", "Задач",  "Секунд", "Дата"};
    for (size_t k = 1; k <= positions; ++k)
        for (const char* title : {"Задача ", "Ответ ", "Секунд "})
            titles.push_back(title + std::to_string(k));
    return titles;
}

std::string textCell(const std::string& utf8) {
    if (!utf8.empty() && std::string_view("=+-@\t\r").find(utf8[0]) != std::string_view::npos)
        return "'" + utf8;
    return utf8;
}

std::string answerText(const TaskCell& cell) {
    switch (cell.answer) {
        case Answer::CORRECT:
            return "Ok";
        case Answer::TIMEOUT:
            return "timeout";
        case Answer::WRONG:
            break;
    }
    return std::to_string(cell.frame);
}

std::string isoDate(const BlockDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string csvTable(const std::vector<StudentBlock>& students, char separator) {
    const size_t positions = mostPositions(students);
    // The byte-order mark stands once, before the first title.
    std::string out = BYTE_ORDER_MARK + headerRow(positions, separator) + ROW_END;
    for (const StudentBlock& s : students) out += studentRow(s, positions, separator) + ROW_END;
    return out;
}

}  // namespace results
