// The seven menus' tables. Titles of the two rows carry a blank on each side; the
// "Cтереть" of fileMenu and the hint of its Delete begin with a Latin C. The tables are
// made at compile time, so an editor record in static storage never copies them unset.
#include "editor/shell/menus.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "platform/charset/cp866_literal.h"

namespace editor::shell {
namespace {

// Supplies the fixed texts of the menus and builds the record the shell works with. The
// constructor copies each constant table into the record's own array, because layout writes places
// into the items, and points the menus at those arrays and at their parents. The File menu's loop
// and the guard compare current with the enums in menus.h, so a table's order must match its enum,
// and the count given to a menu must match the table's length.
constexpr MenuItem MAIN_ITEMS[] = {
    {" Задача "_cp866, "Операции с банком задач, и установка режима дисплея"_cp866, "File"},
    {" Графика "_cp866, "Операции с рисунками"_cp866, "Pict"},
    {" Текст "_cp866, "Операции с текстом"_cp866, "Text"},
    {" Рамки "_cp866, "Операции с ответами (полями, содержащими ответы)"_cp866, "Answ"},
    {" Выход "_cp866, "Завершение работы, выход в DOS"_cp866, "Quit"},
};

// runCommand switches on these positions; the last one, index 4, is taken by its default branch.
constexpr MenuItem FILE_ITEMS[] = {
    {"Чтение"_cp866, "Загрузить задачу из библиотеки"_cp866, "Load"},
    {"Запись"_cp866, "Сохранить текущую задачу в библиотеке"_cp866, "Save"},
    {"Удалить"_cp866, "Cтереть задачу из библиотеки"_cp866, "Delete"},
    {"Дисплей"_cp866, "Изменить режим дисплея"_cp866, "Mode"},
    {"Cтереть"_cp866, "Очистить экран, начать создание задачи с нуля"_cp866, "New"},
};

// The position is the display mode number itself: changeDisplayMode passes modeMenu.current on as
// the mode, so the third item opens mode 2, whose metrics are the third row of METRICS. The titles
// are plain ASCII, which CP866 leaves unchanged.
constexpr MenuItem MODE_ITEMS[] = {
    {"EGA 640 x 200", "Режим 14 (16 цветов)"_cp866, ""},
    {"EGA 640 x 350", "Режим 16 (16 цветов)"_cp866, ""},
    {"VGA 640 x 480", "Режим 18 (16 цветов)"_cp866, ""},
};

constexpr MenuItem PICTURE_ITEMS[] = {
    {"Добавить"_cp866, "Добавить рисунок на экран"_cp866, "AddPic"},
    {"Выбрать"_cp866, "Выбрать рисунок для последующих операций"_cp866, "SelPic"},
    {"Стереть"_cp866, "Удалить выбранный рисунок"_cp866, "DelPic"},
    {"Переместить"_cp866, "Изменить положение выбранного рисунка на экране"_cp866, "MovPic"},
    {"Обрезать"_cp866, "Уменьшить размер выбранного рисунка"_cp866, "EditPic"},
};

constexpr MenuItem TEXT_ITEMS[] = {
    {"Добавить"_cp866, "Добавить строку текста задачи на экран"_cp866, "AddTx"},
    {"Выбрать"_cp866, "Выбрать строку для последующих операций"_cp866, "SelTx"},
    {"Стереть"_cp866, "Удалить выбранную строку"_cp866, "DelTx"},
    {"Переместить"_cp866, "Изменить положение выбранной строки на экране"_cp866, "MovTx"},
    {"Редактировать"_cp866, "Редактировать выбранную строку"_cp866, "EditTx"},
};

constexpr MenuItem ANSWER_ITEMS[] = {
    {"Добавить"_cp866, "Добавить вариант ответа"_cp866, "AddLm"},
    {"Выбрать"_cp866, "Выбрать вариант ответа для последующих операций"_cp866, "SelLm"},
    {"Стереть"_cp866, "Удалить выбранный вариант ответа"_cp866, "DelLm"},
    {"Переместить"_cp866, "Изменить положение выбранного поля ответа на экране"_cp866, "MovLm"},
    {"Размер"_cp866, "Изменить размер выбранного поля ответа"_cp866, "EditLm"},
    {"Верный ответ"_cp866, "Указать верный ответ"_cp866, "Corr"},
};

// confirmDiscard starts on index 0 and tests for indexes 0 and 2; index 1 passes both tests and so
// gives Enter.
constexpr MenuItem QUIT_ITEMS[] = {
    {" Сохранить "_cp866, "Записать на диск изменения в задаче"_cp866, "QSave"},
    {" Не сохранять "_cp866, "Игнорировать результаты редактирования"_cp866, "QNSave"},
    {" Продолжить "_cp866, "Продолжить редактирование текущей задачи"_cp866, "NoExit"},
};

// Values of Menu::vertical. runMenu tests it only for non-zero: Down chooses in a row but steps in
// a column.
constexpr uint8_t ROW = 0;
constexpr uint8_t COLUMN = 1;

// The blue look of the bar and its submenus.
constexpr Menu blueMenu(int8_t count, uint8_t vertical, MenuItem* items, Menu* parent,
                        int16_t parentItem) {
    // Fields left out, the corner among them, keep the defaults of Menu until layout sets them.
    // Being a column with a parent is what makes runMenu hand Left and Right back to the caller.
    return Menu{.bg = 1,
                .border = 15,
                .fg = 10,
                .selBg = 5,
                .hotFg = 14,
                .disabledFg = 0,
                .count = count,
                .vertical = vertical,
                .items = items,
                .parent = parent,
                .parentItem = parentItem};
}

// The items of table into items, which has room for them all.
template <std::size_t N>
void copyItems(const MenuItem (&table)[N], MenuItem (&items)[N]) {
    // N is deduced from both arrays, so a table and a member of different lengths do not compile.
    std::copy(std::begin(table), std::end(table), items);
}

}  // namespace

EditorMenus::EditorMenus() {
    copyItems(QUIT_ITEMS, quitItems);
    copyItems(MAIN_ITEMS, mainItems);
    copyItems(FILE_ITEMS, fileItems);
    copyItems(MODE_ITEMS, modeItems);
    copyItems(PICTURE_ITEMS, pictureItems);
    copyItems(TEXT_ITEMS, textItems);
    copyItems(ANSWER_ITEMS, answerItems);
    // As a row without a parent, this menu lets Left and Right move between the buttons. Its
    // corner is fixed here, since confirmDiscard draws it without centring it.
    quitMenu = Menu{.bg = 4,
                    .border = 12,
                    .fg = 0,
                    .selBg = 2,
                    .hotFg = 14,
                    .disabledFg = 15,
                    .x1 = 72,
                    .y1 = 116,
                    .count = 3,
                    .vertical = ROW,
                    .items = quitItems};
    mainMenu = Menu{.bg = 1,
                    .border = 15,
                    .fg = 10,
                    .selBg = 5,
                    .hotFg = 14,
                    .disabledFg = 0,
                    .x1 = 10,
                    .count = 5,
                    .vertical = ROW,
                    .items = mainItems};
    fileMenu = blueMenu(5, COLUMN, fileItems, &mainMenu, MAIN_FILE);
    // Its parent is itself a child, so Left or Right here closes only this menu, and
    // changeDisplayMode returns to the File menu's loop.
    modeMenu = blueMenu(3, COLUMN, modeItems, &fileMenu, FILE_MODE);
    pictureMenu = blueMenu(5, COLUMN, pictureItems, &mainMenu, MAIN_PICTURE);
    textMenu = blueMenu(5, COLUMN, textItems, &mainMenu, MAIN_TEXT);
    answerMenu = blueMenu(6, COLUMN, answerItems, &mainMenu, MAIN_ANSWER);
}

}  // namespace editor::shell
