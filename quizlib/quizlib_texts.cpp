/*
 * Keeps the program's wording in English and Russian and hands out the one the given Language asks
 * for. The help comes from one table and the short messages from another, indexed by Say, while
 * faults and findings are worded by two switches. Messages from sayText are printf formats that
 * the caller fills in, so the two languages must agree on the arguments and their order. Counts go
 * in as strings made by countOf, because the languages treat the noun differently.
 */
#include "quizlib/quizlib_texts.h"

#include <cstdio>

#include "command_line/options.h"

namespace quizlib {

namespace {

// Both languages describe the same commands, so a change to a verb, its operands or its options
// has to be made in each, and in the table parse reads. The usage line and the about text come out
// of this table too.
constexpr command_line::ProgramHelp HELP = {
    "quizlib",
    {"COMMAND ...", "The task library from the command line: import, check, show, print, export",
     "  import QUESTIONS LIB.qzl  append a task for each question of a GIFT, Aiken or\n"
     "                            Moodle XML file (\"-\": standard input); a question\n"
     "                            that cannot be a task is named with its line and\n"
     "                            skipped\n"
     "    --mode 0|1|2            the display mode: 640x200, 640x350 (the default),\n"
     "                            640x480\n"
     "    --no-dither             pictures without dithering\n"
     "  list LIB.qzl              a line per task; \"!\" where check finds a problem\n"
     "  check LIB.qzl             what a class would run into, task by task\n"
     "  show LIB.qzl N OUT.png    task N as quizrun shows it (--answer: the right frame\n"
     "                            outlined)\n"
     "  sheet LIB.qzl OUT.html    every task on one page to print, frames numbered, the\n"
     "                            right one marked, the check's findings beside it\n"
     "  export LIB.qzl --moodle-xml OUT.xml | --gift OUT.txt\n"
     "                            the tasks as questions for a learning platform\n"
     "  delete LIB.qzl N...       remove tasks\n"
     "  move LIB.qzl N TO         make task N task TO, the others keeping their order\n"
     "  merge OUT.qzl LIB.qzl...  append the tasks of the libraries to OUT.qzl\n",
     "Tasks are numbered from 0, as quizres numbers them. Every change holds the\n"
     "library's lock and writes the library anew in one safe step: it is the old one or\n"
     "the new one, whole.\n",
     "Exit status: 0 done (check: no problem), 1 some questions refused or problems\n"
     "found, 2 bad arguments, or a file that cannot be read, written or is no library.\n",
     28},
    {"КОМАНДА ...",
     "Библиотека задач из командной строки: импорт, проверка, показ, печать, экспорт",
     "  import ВОПРОСЫ БИБЛ.qzl   добавить по задаче на каждый вопрос файла GIFT, Aiken\n"
     "                            или Moodle XML («-»: стандартный ввод); вопрос,\n"
     "                            который не может стать задачей, назван с номером\n"
     "                            строки и пропущен\n"
     "    --mode 0|1|2            видеорежим: 640x200, 640x350 (по умолчанию), 640x480\n"
     "    --no-dither             рисунки без смешения цветов\n"
     "  list БИБЛ.qzl             строка на задачу; «!» где check находит ошибку\n"
     "  check БИБЛ.qzl            с чем столкнётся класс, задача за задачей\n"
     "  show БИБЛ.qzl N ФАЙЛ.png  задача N так, как её показывает quizrun (--answer:\n"
     "                            с обведённой верной рамкой)\n"
     "  sheet БИБЛ.qzl ФАЙЛ.html  все задачи на одной странице для печати: рамки\n"
     "                            пронумерованы, верная отмечена, рядом замечания check\n"
     "  export БИБЛ.qzl --moodle-xml ФАЙЛ.xml | --gift ФАЙЛ.txt\n"
     "                            задачи как вопросы для системы дистанционного обучения\n"
     "  delete БИБЛ.qzl N...      удалить задачи\n"
     "  move БИБЛ.qzl N КУДА      сделать задачу N задачей КУДА, порядок прочих\n"
     "                            сохраняется\n"
     "  merge ИТОГ.qzl БИБЛ.qzl...  добавить задачи библиотек в ИТОГ.qzl\n",
     "Задачи нумеруются с 0, как в quizres. Каждое изменение держит блокировку\n"
     "библиотеки и записывает её заново одним надёжным шагом: она либо прежняя, либо\n"
     "новая, целиком.\n",
     "Коды возврата: 0 готово (check: ошибок нет), 1 часть вопросов отвергнута или\n"
     "найдены ошибки, 2 неверные параметры или файл не читается, не пишется или не\n"
     "библиотека.\n",
     28}};

// The two must take the same printf arguments in the same order, since the caller passes one list
// without knowing which text was chosen.
struct Pair {
    const char* english;
    const char* russian;
};

// The rows stand in the order of the Say enumerators, which serve as the index. A row put in or
// moved without the same change in Say would shift the messages after it and could pair a format
// with the wrong arguments. Where a count is a %s, the Russian text brings its own noun: 3 gives
// "3 tasks removed from ..." in English and "Удалено задач: 3 из ..." in Russian.
constexpr Pair SAYINGS[] = {
    {"quizlib: bad arguments: %s\n", "quizlib: неверные параметры: %s\n"},
    {"quizlib: %s: cannot read (%s)\n", "quizlib: %s: не удаётся прочитать (%s)\n"},
    {"quizlib: %s: cannot write (%s); the old file is as it was\n",
     "quizlib: %s: не удаётся записать (%s); прежний файл не тронут\n"},
    {"quizlib: %s: not a task library\n", "quizlib: %s: не библиотека задач\n"},
    {"quizlib: %s: no such library\n", "quizlib: %s: нет такой библиотеки\n"},
    {"quizlib: %s: written, but the disk did not confirm it\n",
     "quizlib: %s: записано, но диск не подтвердил запись\n"},
    {"quizlib: %s: a library holds at most 8191 tasks; nothing changed\n",
     "quizlib: %s: в библиотеке не больше 8191 задачи; ничего не изменено\n"},
    {"quizlib: %s: another program is changing the library; nothing changed\n",
     "quizlib: %s: библиотеку меняет другая программа; ничего не изменено\n"},
    {"quizlib: %s: its lock file cannot be made (can the folder be written?); nothing changed\n",
     "quizlib: %s: не удаётся создать файл блокировки (можно ли писать в папку?); ничего не "
     "изменено\n"},
    {"quizlib: %s: no task %d (the library has %d, from 0)\n",
     "quizlib: %s: нет задачи %d (в библиотеке %d, с 0)\n"},
    {"%s added to %s, %d in it now\n", "Добавлено задач: %s в %s, теперь в ней %d\n"},
    {"quizlib: %s: no question could be made a task; the library is as it was\n",
     "quizlib: %s: ни один вопрос не стал задачей; библиотека не изменена\n"},
    {"quizlib: %s refused\n", "quizlib: отвергнуто вопросов: %s\n"},
    {"task mode frames right pictures lines bytes  first line",
     "задача режим рамки верная рисунки строки байты  первая строка"},
    {"%s: %s, no problem found\n", "%s: задач %s, ошибок не найдено\n"},
    {"%s: %s in %d of %s\n", "%s: ошибок %s в %d из %s задач\n"},
    {"%s written to %s\n", "Записано задач: %s в %s\n"},
    {"quizlib: task %d left out: not all its answers are text\n",
     "quizlib: задача %d пропущена: не все её ответы — текст\n"},
    {"%s removed from %s, %d left\n", "Удалено задач: %s из %s, осталось %d\n"},
    {"task %d is now task %d\n", "задача %d теперь задача %d\n"},
    {"%s added to %s\n", "Добавлено задач: %s в %s\n"},
    {"Tasks of %s", "Задачи библиотеки %s"},
    {"Task %d", "Задача %d"},
    {"right frame: %d", "верная рамка: %d"},
    {"no problem found", "ошибок не найдено"},
    {"%s, %d with problems", "задач: %s, с ошибками: %d"},
    {"quizlib: %s: that is the library %s; nothing written\n",
     "quizlib: %s: это библиотека %s; ничего не записано\n"},
};

// Serves formats with one number or two: printf functions ignore arguments the format does not
// use, so b may be passed to a text that has only one %d.
std::string formatted(const char* format, int a, int b = 0) {
    // snprintf cuts off what does not fit and still ends the string. Russian letters take two
    // bytes each in UTF-8, yet the longest finding worded through here stays under 100 bytes.
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

// Taken from the same table as the usage line, so the two cannot describe different commands.
std::string helpText(Language language) {
    return command_line::helpText(HELP, language);
}

// The short form, which goes to standard error after a refused argument, when the whole help would
// bury the message.
std::string usageLine(Language language) {
    return command_line::usageLine(HELP, language);
}

// The pointer leads into a constant table, so it stays valid for the whole run and is not to be
// freed.
const char* aboutText(Language language) {
    return language == Language::RUSSIAN ? HELP.russian.about : HELP.english.about;
}

const char* sayText(Say which, Language language) {
    // The index is not checked: every Say value needs its row.
    const Pair& pair = SAYINGS[static_cast<int>(which)];
    // English is the answer for whatever is not Russian.
    return language == Language::RUSSIAN ? pair.russian : pair.english;
}

// The noun is given in the English singular and gets a plain "s", so it must be one that forms its
// plural that way: 0 gives "0 tasks", 1 "1 task", 5 "5 tasks".
std::string countOf(int n, const char* noun, Language language) {
    const std::string number = std::to_string(n);
    // A Russian noun changes its ending with the number, so the Russian messages put a fixed noun
    // before the figure and need only the figure from here.
    if (language == Language::RUSSIAN) return number;
    return number + " " + noun + (n == 1 ? "" : "s");
}

// Gives the reason alone; the line number in the refusal is left for the caller to print. Texts
// that use the detail end in a colon and a blank in both languages, so it can simply be added at
// the end. The switch has no default, which lets a compiler warn when a new Fault has no text.
std::string faultText(const Refusal& r, Language language) {
    const bool ru = language == Language::RUSSIAN;
    const std::string& d = r.detail;
    switch (r.fault) {
        case Fault::NOT_UTF8:
            return ru ? "текст не в UTF-8" : "the text is not UTF-8";
        case Fault::NO_ANSWERS:
            return ru ? "нет ответов на выбор" : "no answers to choose from";
        case Fault::NO_RIGHT_ANSWER:
            return ru ? "нет верного ответа" : "no right answer";
        case Fault::SEVERAL_RIGHT_ANSWERS:
            return ru ? "верных ответов больше одного" : "more than one right answer";
        // The Moodle XML reader refuses a question for this as soon as one answer has a fraction
        // between 0 and 100, such as 50.
        case Fault::PARTIAL_CREDIT:
            return ru ? "ответ с частью балла: задача знает только верный и неверные"
                      : "an answer with part of the mark: a task knows one right answer only";
        // The detail is the type as the file names it. "multichoice" can turn up here as well, for
        // a question that allows several answers to be ticked.
        case Fault::UNSUPPORTED_TYPE:
            // The brackets are needed: + binds tighter than ?:, so without them the detail would
            // be added to the English text only.
            return (ru ? "вопрос этого вида не может стать задачей: "
                       : "a question of this kind "
                         "cannot be a task: ") +
                   d;
        case Fault::UNCLOSED_TITLE:
            return ru ? "название без закрывающего «::»" : "the title has no closing \"::\"";
        case Fault::UNCLOSED_ANSWERS:
            return ru ? "ответы без закрывающей «}»" : "the answers have no closing \"}\"";
        case Fault::STRAY_LINE:
            return ru ? "строка среди ответов — не ответ" : "a line among the answers is none";
        case Fault::UNKNOWN_LETTER:
            return (ru ? "в ANSWER: нет такого ответа: " : "ANSWER: names no answer: ") + d;
        case Fault::NO_ANSWER_LINE:
            return ru ? "нет строки ANSWER:" : "no ANSWER: line";
        // The detail is the parser's message, or "<quiz>" when the XML is well formed but has
        // another root.
        case Fault::NOT_XML:
            return (ru ? "не файл Moodle XML: " : "not a Moodle XML file: ") + d;
        // Here the detail is the name of the embedded picture whose base64 could not be decoded.
        case Fault::BAD_EMBEDDED_FILE:
            return (ru ? "вложенный файл повреждён: " : "the embedded file is damaged: ") + d;
        case Fault::EMPTY_TEXT:
            return ru ? "у вопроса нет текста" : "the question has no text";
        case Fault::EMPTY_ANSWER:
            return ru ? "пустой ответ" : "an empty answer";
        case Fault::NO_BLANK_LINE:
            return ru ? "вопрос начат без пустой строки после предыдущего"
                      : "a question starts with no blank line after the one before";
        case Fault::NOT_CP866:
            return (ru ? "знака нет в CP866: " : "a character CP866 lacks: ") + d;
        // The limit is written out in both texts rather than taken from a constant, so a change of
        // the limit means changing the words as well.
        case Fault::TOO_MANY_ANSWERS:
            return (ru ? "ответов больше 16: " : "more than 16 answers: ") + d;
        // As with the answers, the 32 is part of the wording in both languages.
        case Fault::TOO_MANY_LINES:
            return (ru ? "строк текста больше 32: " : "more than 32 lines of text: ") + d;
        // The detail carries both figures in the order the text announces: "210/200" would mean
        // 210 rows needed and 200 there.
        case Fault::DOES_NOT_FIT:
            return (ru ? "не помещается на экране (нужно строк экрана/есть): "
                       : "does not fit on the screen (rows needed/there are): ") +
                   d;
        case Fault::RECORD_TOO_LARGE:
            return ru ? "задача 64 Кбайт или больше" : "the task takes 64 KiB or more";
        // The detail names the file and the cause, so this text need not tell a missing file from
        // a damaged one.
        case Fault::PICTURE_UNREADABLE:
            return (ru ? "рисунок не читается: " : "the picture cannot be read: ") + d;
        case Fault::PICTURE_NO_ROOM:
            return ru ? "рисунку нет места на экране" : "no room on the screen for the picture";
    }
    // Reached only by a value that is none of the enumerators; the empty string keeps the function
    // defined for it.
    return "";
}

// Words a finding without the task's number, which runCheck prints in front. The texts that
// mention quizrun are for tasks it cannot show; the others are for slips it shows all the same.
// What a and b mean depends on the finding: a frame, a line or an earlier task.
std::string findingText(const TaskFinding& f, Language language) {
    const bool ru = language == Language::RUSSIAN;
    switch (f.finding) {
        // Uses neither a nor b, which is why runShow can build this finding from the task number
        // alone.
        case Finding::BROKEN_RECORD:
            return ru ? "запись задачи повреждена: quizrun её не покажет"
                      : "the task's record is broken: quizrun will not show it";
        case Finding::RECORD_TOO_LARGE:
            return ru ? "задача 64 Кбайт или больше: quizrun её не покажет"
                      : "the task takes 64 KiB or more: quizrun will not show it";
        case Finding::NO_FRAME:
            return ru ? "нет ни одной рамки: quizrun её не покажет"
                      : "no answer frame: quizrun will not show it";
        case Finding::FRAME_OFF_SCREEN:
            return formatted(ru ? "рамка %d выходит за экран: quizrun её не покажет"
                                : "frame %d lies partly off the screen: quizrun will not show it",
                             f.a);
        case Finding::CORRECT_NOT_A_FRAME:
            return ru ? "верная рамка — не одна из рамок: quizrun её не покажет"
                      : "the right frame is none of the frames: quizrun will not show it";
        // The one finding that needs both numbers: a = 0 and b = 2 give "frames 0 and 2 overlap".
        case Finding::FRAMES_OVERLAP:
            return formatted(ru ? "рамки %d и %d перекрываются" : "frames %d and %d overlap", f.a,
                             f.b);
        // The number is that of the text line within the task, not of a row on the screen.
        case Finding::TEXT_OFF_SCREEN:
            return formatted(ru ? "строка %d выходит за экран" : "line %d runs off the screen",
                             f.a);
        case Finding::RECORD_NEAR_LIMIT:
            return ru ? "задача близка к пределу 64 Кбайт" : "the task is near the 64 KiB limit";
        // The later task of a pair carries the finding and a points back: if task 7 repeats task
        // 3, runCheck prints 7 in front and this text names 3.
        case Finding::SAME_AS:
            return formatted(
                ru ? "байт в байт та же, что задача %d" : "byte for byte the same as task %d", f.a);
        // Weaker than SAME_AS: only the text lines agree, so the frames or pictures may differ.
        case Finding::SAME_TEXT_AS:
            return formatted(ru ? "тот же текст, что в задаче %d" : "the same text as task %d",
                             f.a);
    }
    return "";
}

}  // namespace quizlib
