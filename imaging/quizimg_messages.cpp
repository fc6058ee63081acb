/*
 * Keeps each message in English and Russian side by side and picks one by the language of the
 * messages when it is asked for. The help and the usage line are laid out by the shared
 * command-line code from one table; the single messages come from a second table indexed by Text.
 * Several of those are printf formats that the caller fills in, so their placeholders are part of
 * the contract with the caller.
 */
#include "imaging/quizimg_messages.h"

#include "command_line/language.h"
#include "command_line/options.h"

namespace imaging {

namespace {

// Each language gives the arguments, the purpose, the options, notes and the exit statuses. The
// closing 26 and 27 equal the width before the option descriptions: two spaces, the longest option
// and two more. That option has 22 characters in English and 23 in Russian, counted in letters and
// not in UTF-8 bytes. A longer option means new padding on every line of that language and a new
// number.
constexpr command_line::ProgramHelp HELP = {
    "quizimg",
    {"IN OUT.pcx [--mode 0|1|2] [--no-dither] [--palette-of LIB.qzl:N]",
     "Makes pictures into 16-colour PCX files for the task editor quizsmth",
     "  IN                      a PNG, JPEG, GIF or BMP picture, or a 256-colour or\n"
     "                          24-bit PCX file\n"
     "  OUT.pcx                 the 16-colour PCX file to write\n"
     "  --mode 0|1|2            the display mode: 0 is 640 x 200, 1 is 640 x 350\n"
     "                          (the default), 2 is 640 x 480\n"
     "  --no-dither             each pixel takes its nearest colour: for drawings\n"
     "                          and line art\n"
     "  --palette-of LIB.qzl:N  the picture is for task N of the library (0 is the\n"
     "                          first, as the results number them): it takes that\n"
     "                          task's palette when the task has pictures, and keeps\n"
     "                          the colours of its text lines when it has none\n",
     "The picture is fitted to the screen of the display mode with its pixels' shape,\n"
     "its 16 colours chosen among the 64 EGA colours, dithered. Transparent pixels get\n"
     "colour 0, half-transparent ones are laid over black.\n",
     "Exit status: 0 the file is written, 1 a file could not be read or written, 2\n"
     "wrong arguments.\n",
     26},
    {"ВХОД ВЫХОД.pcx [--mode 0|1|2] [--no-dither] [--palette-of БИБЛ.qzl:N]",
     "Делает из рисунков 16-цветные файлы PCX для редактора заданий quizsmth",
     "  ВХОД                     рисунок PNG, JPEG, GIF, BMP или PCX на 256 цветов или\n"
     "                           24 бита\n"
     "  ВЫХОД.pcx                16-цветный файл PCX, который надо записать\n"
     "  --mode 0|1|2             видеорежим: 0 — 640 x 200, 1 — 640 x 350\n"
     "                           (по умолчанию), 2 — 640 x 480\n"
     "  --no-dither              без растрирования: каждая точка берёт ближайший цвет\n"
     "                           (для рисунков и чертежей)\n"
     "  --palette-of БИБЛ.qzl:N  рисунок для задачи N библиотеки (0 — первая, как в\n"
     "                           результатах): берётся палитра задачи, если в ней\n"
     "                           есть рисунки, а если нет — сохраняются цвета её строк\n"
     "                           текста\n",
     "Рисунок подгоняется по размеру экрана видеорежима с учётом формы его точек, с 16\n"
     "цветами из 64 цветов EGA, с растрированием. Прозрачные точки получают цвет 0,\n"
     "полупрозрачные ложатся на чёрный.\n",
     "Коды возврата: 0 — файл записан, 1 — файл не удалось прочитать или записать,\n"
     "2 — неверные аргументы.\n",
     27}};

// The same source that text() asks, so help and messages come out in one language.
command_line::Language language() {
    return command_line::messageLanguage();
}

// Both pointers refer to string literals, so nothing here is ever freed.
struct Both {
    const char* english;
    const char* russian;
};

// The order must be that of the enumerators of Text, since the value is the index: CANNOT_READ is
// 3 and finds the fourth pair. The array takes its size from its entries, so a missing pair would
// still compile and shift the later messages. Both languages must have the same placeholders in
// the same order, because the caller passes one list of values. The first pair repeats the purpose
// line of HELP.
constexpr Both TEXTS[] = {
    {"Makes pictures into 16-colour PCX files for the task editor quizsmth",
     "Делает из рисунков 16-цветные файлы PCX для редактора заданий quizsmth"},
    {"quizimg: unknown or wrong argument %s", "quizimg: неизвестный или неверный аргумент %s"},
    {"quizimg: give the picture and the PCX file to write",
     "quizimg: укажите рисунок и файл PCX, который надо записать"},
    {"quizimg: cannot read %s: %s", "quizimg: не удаётся прочитать %s: %s"},
    {"quizimg: %s is not a PNG, JPEG, GIF or BMP picture, nor a 256-colour or 24-bit PCX file",
     "quizimg: %s — не рисунок PNG, JPEG, GIF, BMP и не PCX на 256 цветов или 24 бита"},
    {"quizimg: %s is damaged or cut short and cannot be decoded",
     "quizimg: %s повреждён или обрезан и не читается"},
    {"quizimg: %s is too large (more than 16 megapixels or 128 MiB)",
     "quizimg: %s слишком велик (больше 16 мегапикселей или 128 МиБ)"},
    {"quizimg: %s is not a task library", "quizimg: %s — не библиотека заданий"},
    {"quizimg: the library %s has no task %d", "quizimg: в библиотеке %s нет задачи %d"},
    {"quizimg: cannot write %s: %s", "quizimg: не удаётся записать %s: %s"},
    {"quizimg: %s is a file it reads; it is not overwritten",
     "quizimg: %s — файл, который читается; он не будет перезаписан"},
};

}  // namespace

std::string helpText() {
    return command_line::helpText(HELP, language());
}

// Taken from the same table as the full help, so the arguments shown after an error agree with it.
std::string usageLine() {
    return command_line::usageLine(HELP, language());
}

// The result stays valid for the whole run and needs no release. The language is asked on each
// call, and any language other than Russian gets the English text.
const char* text(Text which) {
    // There is no range check: which must be one of the enumerators.
    const Both& both = TEXTS[static_cast<int>(which)];
    return command_line::messageLanguage() == command_line::Language::RUSSIAN ? both.russian
                                                                              : both.english;
}

}  // namespace imaging
