/*
 * Holds the wording of quizres in English and Russian and picks between the two by the Language
 * passed in. The help, usage and about texts come from one table, HELP. problemText words what the
 * scanner found, with damageText and encodingName supplying its parts; sayText and testsApartText
 * give the remaining messages. Nothing is printed here: the functions return text, and for
 * messages the callers add the program name, the file name and the line end.
 */
#include "results/quizres_texts.h"

#include "command_line/options.h"

namespace results {

namespace {

// The English texts come first, then the Russian ones with the same fields in the same order. An
// option added to the parser needs its line in both, and a place in both usage strings; nothing
// here checks that they agree.
constexpr command_line::ProgramHelp HELP = {
    "quizres",
    {"[--library LIB.qzl] [--csv OUT.csv [--csv-comma]] [--xlsx OUT.xlsx] [--html OUT.html] "
     "[--slips OUT.html] [--group CLASS] [--from DATE] [--to DATE] RESULTS.res...",
     "Marks and task statistics from the results files that quizrun writes.",
     "  --library LIB.qzl  name each task by its first text line and picture it\n"
     "  --csv OUT.csv      one row per student for a spreadsheet (UTF-8, ';', CR LF)\n"
     "  --csv-comma        separate the CSV's fields with ',' instead of ';'\n"
     "  --xlsx OUT.xlsx    the same table as a workbook, with a sheet of task statistics\n"
     "  --html OUT.html    the class report as one page, for a browser or a printer\n"
     "  --slips OUT.html   a slip per student to hand back, printable on A4\n"
     "  --group CLASS      only the students of the class (the group ending the name)\n"
     "  --from DATE        only the blocks of DATE (YYYY-MM-DD) or later\n"
     "  --to DATE          only the blocks of DATE or earlier\n"
     "  --live FOLDER...   the classroom while the test runs, a page kept up to date\n"
     "                     in --html OUT.html or served by --serve [ADDRESS:]PORT\n",
     "Every results file named is read (blocks found in several files count once);\n"
     "damaged blocks are reported on standard error and skipped. Blocks of different\n"
     "lengths are different tests, each shown apart. With no output option a summary\n"
     "of each test, its classes and its tasks is printed.\n",
     "Exit status: 0 at least one block was read (and every output written), 1 none\n"
     "was (or an output could not be written), 2 bad arguments.\n",
     21},
    {"[--library БИБЛ.qzl] [--csv ФАЙЛ.csv [--csv-comma]] [--xlsx ФАЙЛ.xlsx] "
     "[--html ФАЙЛ.html] [--slips ФАЙЛ.html] [--group КЛАСС] [--from ДАТА] [--to ДАТА] "
     "РЕЗУЛЬТАТЫ.res...",
     "Отметки и статистика задач по файлам результатов, которые пишет quizrun.",
     "  --library БИБЛ.qzl  назвать каждую задачу первой строкой текста и показать её\n"
     "  --csv ФАЙЛ.csv      строка на ученика для электронной таблицы (UTF-8, «;», CR LF)\n"
     "  --csv-comma         разделять поля CSV запятой, а не точкой с запятой\n"
     "  --xlsx ФАЙЛ.xlsx    та же таблица как книга Excel, с листом статистики задач\n"
     "  --html ФАЙЛ.html    отчёт по классу одной страницей, для браузера или печати\n"
     "  --slips ФАЙЛ.html   листок каждому ученику, для печати на A4\n"
     "  --group КЛАСС       только ученики класса (группы в конце имени)\n"
     "  --from ДАТА         только блоки от ДАТЫ (ГГГГ-ММ-ДД) и позже\n"
     "  --to ДАТА           только блоки до ДАТЫ включительно\n"
     "  --live ПАПКА...     класс во время теста: страница, которая всё время\n"
     "                      обновляется, в --html ФАЙЛ.html или по --serve [АДРЕС:]ПОРТ\n",
     "Читаются все названные файлы результатов (блок, найденный в нескольких файлах,\n"
     "считается один раз); о повреждённых блоках сообщается в поток ошибок, они\n"
     "пропускаются. Блоки разной длины — разные тесты, каждый показан отдельно. Без\n"
     "параметров вывода печатается сводка по каждому тесту, его классам и задачам.\n",
     "Коды возврата: 0 прочитан хотя бы один блок (и записан каждый вывод), 1 ни\n"
     "одного (или вывод не удалось записать), 2 неверные параметры.\n",
     22}};

const char* damageText(Language language, Damage damage) {
    const bool ru = language == Language::RUSSIAN;
    // There is no default, so that a compiler warning about unhandled enumerators can point at a
    // Damage value added without a text.
    switch (damage) {
        case Damage::RESULT_LINE:
            return ru ? "не строка результатов" : "is not the results line";
        case Damage::HEADER:
            return ru ? "не заголовок таблицы задач" : "is not the header of the task cells";
        case Damage::CELLS:
            return ru ? "не строка ячеек задач и не нижняя рамка"
                      : "is neither a row of task cells nor the bottom border";
        case Damage::BOTTOM:
            return ru ? "не нижняя рамка" : "is not the bottom border";
        // The line named is the one that begins the next block, not one of the torn block.
        case Damage::NEW_BLOCK:
            return ru ? "начинает новый блок: блок оборван"
                      : "starts a new block: the block is torn";
        case Damage::FILE_END:
            return ru ? "последняя в файле: блок оборван" : "ends the file: the block is torn";
        // The line named is the one that closes the block, since the cells can be held against the
        // results line only when all are read.
        case Damage::COUNTS:
            return ru ? "закрывает блок, ячейки которого не сходятся со строкой результатов"
                      : "closes a block whose cells disagree with its results line";
    }
    return "";
}

// As iconv names it.
std::string encodingName(Encoding encoding) {
    // The name is pasted into a command the user may copy, so the spelling must be one iconv
    // accepts.
    switch (encoding) {
        // Not reached from problemText, which gives no advice for CP866.
        case Encoding::CP866:
            return "CP866";
        case Encoding::UTF8:
            return "UTF-8";
        case Encoding::UTF16:
            return "UTF-16";
        case Encoding::UTF16LE:
            return "UTF-16LE";
        case Encoding::UTF16BE:
            return "UTF-16BE";
    }
    return "";
}

}  // namespace

std::string helpText(Language language) {
    return command_line::helpText(HELP, language);
}

std::string usageLine(Language language) {
    return command_line::usageLine(HELP, language);
}

std::string aboutLine(Language language) {
    return language == Language::RUSSIAN ? HELP.russian.about : HELP.english.about;
}

// Any event but STRAY_TEXT is worded as a damaged block, so callers should pass only those two
// kinds and not a whole BLOCK.
std::string problemText(Language language, const ScanEvent& event) {
    const bool ru = language == Language::RUSSIAN;
    if (event.found == Found::STRAY_TEXT) {
        std::string text = ru ? "пропущен текст, который не является блоком результатов"
                              : "text that is not a results block skipped";
        // CP866 is what the advice converts to, so only another encoding calls for it. UTF16LE
        // adds "(the file looks like UTF-16LE text; convert it: iconv -f UTF-16LE -t CP866)".
        if (event.encoding != Encoding::CP866) {
            const std::string name = encodingName(event.encoding);
            // Both branches end at iconv -f, so the name and the target appended after them serve
            // either language.
            text += (ru ? " (файл похож на текст " + name + "; перекодируйте его: iconv -f "
                        : " (the file looks like " + name + " text; convert it: iconv -f ") +
                    name + " -t CP866)";
        }
        return text;
    }
    return std::string(ru ? "пропущен повреждённый блок: строка "
                          : "damaged block skipped: line ") +
           std::to_string(event.badLine) + " " + damageText(language, event.damage);
}

// Fragments without a line end. Most follow a name and a colon, as in "--csv: needs a file name";
// UNKNOWN_OPTION comes before the argument instead, and NO_BLOCK, NONE_SELECTED and
// NO_RESULTS_FILE stand alone.
std::string sayText(Language language, Say say) {
    const bool ru = language == Language::RUSSIAN;
    switch (say) {
        case Say::CANNOT_READ:
            return ru ? "не удаётся прочитать" : "cannot be read";
        case Say::CANNOT_WRITE:
            return ru ? "не удаётся записать" : "cannot be written";
        case Say::NO_BLOCK:
            return ru ? "не найдено ни одного блока результатов" : "no results block found";
        case Say::NONE_SELECTED:
            return ru ? "нет ни одного блока выбранного класса и дат"
                      : "no results block of the class and dates chosen";
        case Say::BAD_DATE:
            return ru ? "требует даты ГГГГ-ММ-ДД" : "needs a date YYYY-MM-DD";
        case Say::NOT_A_LIBRARY:
            return ru ? "не библиотека задач" : "is not a task library";
        // The five OUTPUT texts answer the Clash values: IS means the file was also named on the
        // command line to be read, HOLDS that its content gave it away.
        case Say::OUTPUT_IS_INPUT:
            return ru ? "это один из файлов результатов; он не будет перезаписан"
                      : "is one of the results files; it is not overwritten";
        case Say::OUTPUT_IS_LIBRARY:
            return ru ? "это библиотека задач; она не будет перезаписана"
                      : "is the task library; it is not overwritten";
        case Say::OUTPUT_HOLDS_RESULTS:
            return ru ? "в нём есть блоки результатов; он не будет перезаписан"
                      : "holds results blocks; it is not overwritten";
        // The Russian is the same as for OUTPUT_IS_LIBRARY; the English differs by its article.
        case Say::OUTPUT_HOLDS_LIBRARY:
            return ru ? "это библиотека задач; она не будет перезаписана"
                      : "is a task library; it is not overwritten";
        case Say::OUTPUT_TWICE:
            return ru ? "назван для двух выводов; один из них был бы потерян"
                      : "is named for two outputs; one of them would be lost";
        case Say::NO_RESULTS_FILE:
            return ru ? "не назван ни один файл результатов" : "no results file named";
        case Say::NEEDS_VALUE:
            return ru ? "требует имени файла" : "needs a file name";
        case Say::UNKNOWN_OPTION:
            return ru ? "неизвестный параметр" : "unknown option";
    }
    return "";
}

// lengths comes ready joined: "10, 20" gives "the blocks hold tests of different lengths (10, 20
// tasks): each is shown apart". testsOf asks for it only with two or more tests, so the plural
// holds.
std::string testsApartText(Language language, const std::string& lengths) {
    return language == Language::RUSSIAN
               ? "в блоках тесты разной длины (" + lengths + " задач): каждый показан отдельно"
               : "the blocks hold tests of different lengths (" + lengths +
                     " tasks): each is shown apart";
}

}  // namespace results
