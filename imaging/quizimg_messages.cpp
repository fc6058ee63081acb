#include "imaging/quizimg_messages.h"

#include "command_line/language.h"

namespace imaging {

namespace {

struct Both {
    const char* english;
    const char* russian;
};

constexpr Both TEXTS[] = {
    {"Usage: quizimg IN OUT.pcx [--mode 0|1|2] [--no-dither] [--palette-of LIB.qzl:N]",
     "Запуск: quizimg ВХОД ВЫХОД.pcx [--mode 0|1|2] [--no-dither] [--palette-of БИБЛ.qzl:N]"},
    {"Makes a picture (PNG, JPEG, GIF, BMP, or a 256-colour or 24-bit PCX file) into a\n"
     "16-colour PCX file for the task editor quizsmth: fitted to the screen of a\n"
     "display mode with its pixels' shape, its 16 colours chosen among the 64 EGA\n"
     "colours, dithered. Transparent pixels get colour 0, half-transparent ones are\n"
     "laid over black.\n"
     "\n"
     "  --mode 0|1|2           the display mode: 0 is 640 x 200, 1 is 640 x 350 (the\n"
     "                         default), 2 is 640 x 480\n"
     "  --no-dither            each pixel takes its nearest colour: for drawings and line art\n"
     "  --palette-of LIB.qzl:N the picture is for task N of the library (0 is the first,\n"
     "                         as the results number them): it takes that task's palette\n"
     "                         when the task has pictures, and keeps the colours of its\n"
     "                         text lines when it has none\n"
     "  -h, --help             this text\n"
     "  --version              the version\n"
     "\n"
     "Exit codes: 0 the file is written, 1 a file could not be read or written, 2 wrong\n"
     "arguments. The manual page is quizimg(1).",
     "Делает из рисунка (PNG, JPEG, GIF, BMP или PCX на 256 цветов или 24 бита)\n"
     "16-цветный файл PCX для редактора заданий quizsmth: по размеру экрана\n"
     "видеорежима с учётом формы его точек, с 16 цветами из 64 цветов EGA,\n"
     "с растрированием. Прозрачные точки получают цвет 0, полупрозрачные ложатся\n"
     "на чёрный.\n"
     "\n"
     "  --mode 0|1|2           видеорежим: 0 — 640 x 200, 1 — 640 x 350 (по умолчанию),\n"
     "                         2 — 640 x 480\n"
     "  --no-dither            без растрирования: каждая точка берёт ближайший цвет\n"
     "                         (для рисунков и чертежей)\n"
     "  --palette-of БИБЛ.qzl:N рисунок для задачи N библиотеки (0 — первая, как в\n"
     "                         результатах): берётся палитра задачи, если в ней есть\n"
     "                         рисунки, а если нет — сохраняются цвета её строк текста\n"
     "  -h, --help             эта справка\n"
     "  --version              версия\n"
     "\n"
     "Коды выхода: 0 — файл записан, 1 — файл не удалось прочитать или записать,\n"
     "2 — неверные аргументы. Подробности: man quizimg."},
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
};

}  // namespace

const char* text(Text which) {
    const Both& both = TEXTS[static_cast<int>(which)];
    return command_line::messageLanguage() == command_line::Language::RUSSIAN ? both.russian
                                                                              : both.english;
}

}  // namespace imaging
