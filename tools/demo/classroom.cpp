/*
 * Builds the texts of the demo class's configuration and roster as CP866 strings in memory;
 * writing them to disk is left to the caller. Each text is put together line by line from a small
 * table, every line closed with CR LF, and ends with a single end marker. The file names in the
 * configuration come from the shared constants, so they match the files the demo maker creates.
 */
#include "tools/demo/classroom.h"

#include <cstdio>

#include "platform/charset/cp866_literal.h"

namespace tools::demo {

namespace {

constexpr char END_MARKER = 0x1A;  // Ctrl-Z ends the runner's text files

struct Setting {
    const char* key;
    const char* value;
    const char* comment;  // CP866, on the line before the key
};

struct Student {
    int number;
    const char* name;  // CP866
};

// A const char* parameter: clang 14 crashes evaluating a std::string made from a
// _cp866 literal as a call's argument.
std::string crlf(const char* line) {
    return std::string(line) + "\r\n";
}

}  // namespace

std::string configText() {
    // These values depend on each other: 3 tasks of 60 seconds make the 180 in TotalTime, and
    // Mark5 can ask for 3 right answers only because ManyTask is 3.
    const Setting settings[] = {
        {"Libname", LIBRARY_NAME,
         "; Библиотека задач (её можно открыть в редакторе QUIZSMTH)"_cp866},
        {"ManyTask", "3", "; Сколько задач получает каждый ученик"_cp866},
        {"Mark3", "1", "; Сколько верных ответов нужно для отметок 3, 4 и 5"_cp866},
        {"Mark4", "2", nullptr},
        {"Mark5", "3", nullptr},
        {"TotalTime", "180", "; Секунд на все задачи и на одну задачу"_cp866},
        {"TaskTime", "60", nullptr},
        {"ShowTime", "20", "; За сколько секунд до конца задачи показать отсчёт"_cp866},
        {"Persons", ROSTER_NAME, "; Список учеников"_cp866},
        {"Output", RESULTS_NAME, "; Куда писать результаты: файл или принтер PRN"_cp866},
        {"Show-Yes", "2", "; 2 - показывать, верен ли ответ, 1 - не показывать"_cp866},
    };
    std::string text = crlf("; Демонстрационный класс: конфигурация программы QUIZRUN"_cp866);
    text += crlf("; Параметр - строка: имя с первой позиции, пробелы, значение"_cp866);
    for (const Setting& s : settings) {
        // A setting without a comment belongs under the one before it, as Mark4 and Mark5 do under
        // Mark3.
        if (s.comment) text += crlf(s.comment);
        char line[96];
        // The key is padded to ten columns, so TotalTime, with nine letters, still gets one space
        // before its value. A key of ten letters or more would run into the value.
        std::snprintf(line, sizeof line, "%-10s%s", s.key, s.value);
        text += crlf(line);
    }
    return text + END_MARKER;
}

std::string rosterText() {
    const Student students[] = {
        {101, "Иванова Мария 9А"_cp866},   {102, "Петров Алексей 9А"_cp866},
        {103, "Сидоренко Ольга 9А"_cp866}, {104, "Кузнецов Дмитрий 9А"_cp866},
        {105, "Смирнова Анна 9А"_cp866},   {106, "Фёдоров Илья 9А"_cp866},
    };
    std::string text = crlf("Список учеников 9 А класса"_cp866);
    for (const Student& s : students) {
        char line[64];
        // The number is right-aligned in five columns, so 101 becomes two spaces, "101.", a tab
        // and the name.
        std::snprintf(line, sizeof line, "%5d.\t%s", s.number, s.name);
        text += crlf(line);
    }
    return text + END_MARKER;
}

}  // namespace tools::demo
