// The File menu's message texts.
#include "editor/task/library_messages.h"

#include "platform/charset/cp866_literal.h"

namespace editor::task {

// Holds the File menu's box texts as arrays of CP866 lines, each closed by nullptr because the
// arrays carry no count. FILE_MISSING and NO_ANSWER_FRAME also name keys, so their wording must
// agree with the key tests in library_commands.cpp.
const char* const FILE_MISSING[] = {"Файл недоступен ( отсутствует )."_cp866,
                                    "Введите имя существующего файла."_cp866,
                                    "ESC - выход без попытки открыть."_cp866, nullptr};
const char* const EMPTY_LIBRARY[] = {
    "Выбранная библиотека пуста!Mожно только сохранять в нее"_cp866, nullptr};
const char* const NOTHING_LOADED[] = {"Задача не прочитана из библиотеки."_cp866, nullptr};
const char* const CANNOT_DELETE[] = {"Библиотека не может быть изменена:"_cp866,
                                     "  задача в ней не удалена."_cp866, nullptr};
// saveTask shows this only when replaceTask returns LIBRARY_NOT_OPENED.
const char* const CANNOT_REPLACE[] = {"Библиотека не может быть изменена:"_cp866,
                                      "  задача в ней не заменена."_cp866, nullptr};
const char* const NO_CORRECT_FRAME[] = {"Верный ответ не указан ни в одной"_cp866,
                                        "рамке: задача не записана."_cp866, nullptr};
// The last line must match answerFramesFit: KEY_ENTER alone lets the save go on, and every other
// key counts as going back.
const char* const NO_ANSWER_FRAME[] = {"В задаче нет рамки ответа: программа"_cp866,
                                       "тестирования её не покажет."_cp866,
                                       "Enter - записать, Esc - назад"_cp866, nullptr};

}  // namespace editor::task
