// The CSV table byte for byte: byte-order mark, CR LF, quoting, the formula guard,
// positions a student did not reach; and names split into name and group.
#include "results/csv_table.h"

#include <gtest/gtest.h>

#include "platform/charset/cp866.h"
#include "results/name_parts.h"

namespace {

using results::Answer;
using results::StudentBlock;

// Only number, name and cells vary. The mark, the counts and the seconds are fixed and don't
// follow from the cells, so the expected rows all carry 3;1;3;75.
StudentBlock student(int number, const std::string& utf8Name,
                     std::vector<results::TaskCell> cells) {
    StudentBlock s;
    s.personalNumber = number;
    s.name = platform::charset::fromUtf8(utf8Name);
    s.mark = 3;
    s.correctCount = 1;
    s.manyTask = 3;
    s.usedSeconds = 75;
    s.date = {2026, 9, 1};
    s.cells = std::move(cells);
    return s;
}

// The second student reached one position of three, and his name holds a formula sign, the
// separator and quotes at once.
const std::vector<StudentBlock> TWO_STUDENTS = {
    student(101, "Иванова Мария 9А",
            {{4, Answer::CORRECT, 0, 12}, {7, Answer::WRONG, 2, 30}, {1, Answer::TIMEOUT, 0, 0}}),
    student(7, "=Ёлкин; \"Пётр\" 10 Б", {{0, Answer::WRONG, 15, 999}}),
};

TEST(CsvTable, SemicolonsCrLfAndQuotingAsSpreadsheetsRead) {
    // The name is split from its group first, then gets the apostrophe, then has its quotes
    // doubled and is put in quotes itself. A timeout leaves its seconds empty although 0 is
    // stored, and the two positions not reached give six empty fields.
    EXPECT_EQ(results::csvTable(TWO_STUDENTS, ';'),
              "\xEF\xBB\xBF"
              "№;Ученик;Группа;Отметка;Верно;Задач;Секунд;Дата;"
              "Задача 1;Ответ 1;Секунд 1;Задача 2;Ответ 2;Секунд 2;Задача 3;Ответ 3;Секунд 3\r\n"
              "101;Иванова Мария;9А;3;1;3;75;2026-09-01;4;Ok;12;7;2;30;1;timeout;\r\n"
              "7;\"'=Ёлкин; \"\"Пётр\"\"\";10 Б;3;1;3;75;2026-09-01;0;15;999;;;;;;\r\n");
}

// The comma before a group goes away with the split; without a group it belongs to the name, which
// is then quoted. There is one position in the heading, though manyTask is 3: the cells decide.
TEST(CsvTable, CommasQuoteWhatHoldsAComma) {
    std::vector<StudentBlock> students = {
        student(3, "Пётр Ёлкин, 9Б", {{2, Answer::CORRECT, 0, 5}}),
        student(4, "Сидоров, Иван", {{2, Answer::CORRECT, 0, 5}})};
    EXPECT_EQ(results::csvTable(students, ','),
              "\xEF\xBB\xBF"
              "№,Ученик,Группа,Отметка,Верно,Задач,Секунд,Дата,Задача 1,Ответ 1,Секунд 1\r\n"
              "3,Пётр Ёлкин,9Б,3,1,3,75,2026-09-01,2,Ok,5\r\n"
              "4,\"Сидоров, Иван\",,3,1,3,75,2026-09-01,2,Ok,5\r\n");
}

// Only the first character counts: a blank or an apostrophe before the sign, or a sign further on,
// leaves the text as it is.
TEST(CsvTable, TheFormulaGuardTakesWhatASpreadsheetWouldReadAsAFormula) {
    const struct {
        const char* text;
        bool guarded;
    } cases[] = {
        {"=1+1", true},   {"+7 900", true}, {"-Пётр", true},    {"@SUM(A1)", true},
        {"\tИван", true}, {"\rИван", true}, {"Иванова", false}, {"9А", false},
        {" =1", false},   {"'=1", false},   {"1+1", false},     {"Ёлкин=", false},
        {"#REF!", false}, {"%1", false},    {"", false},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        // Printed with escapes, so that a leading tab or carriage return can be seen in the
        // message.
        EXPECT_EQ(results::textCell(text), c.guarded ? "'" + text : text)
            << testing::PrintToString(text);
    }
}

// A field that is nothing but a group stays the name, so a student isn't left nameless. Blanks
// around and between words are reduced as well.
TEST(NameParts, TheGroupIsTakenWhereTheFieldShowsOne) {
    const struct {
        const char* field;
        const char* name;
        const char* group;
    } cases[] = {
        {"Иванова Мария 9А", "Иванова Мария", "9А"},
        {"Петров А. 10-Б", "Петров А.", "10-Б"},
        {"Кузнецов 11", "Кузнецов", "11"},
        {"Смирнова Анна 10 Б", "Смирнова Анна", "10 Б"},
        {"Пётр Ёлкин, 9Б", "Пётр Ёлкин", "9Б"},
        {"Фёдоров Илья", "Фёдоров Илья", ""},
        {"9А", "9А", ""},
        {"  Цой   Виктор  7В ", "Цой Виктор", "7В"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const results::NameParts parts = results::splitName(platform::charset::fromUtf8(c.field));
        EXPECT_EQ(parts.name, c.name) << c.field;
        EXPECT_EQ(parts.group, c.group) << c.field;
    }
}

}  // namespace
