/*
 * Holds the ten demo tasks as a table and turns an entry into positioned text lines and answer
 * frames. buildLines and buildFrames can be called in either order and keep no state. Both take
 * answer positions from answerX and answerY, so a frame follows its text when the layout changes.
 * Vertical positions come from a table indexed by the task's display mode, unless the layout gives
 * its own row.
 */
#include "tools/demo/tasks.h"

#include <cassert>
#include <cstring>

#include "platform/charset/cp866_literal.h"

namespace tools::demo {

namespace {

// Rows of each display mode: glyph height of the video BIOS font, then the rows of the
// headline, the question, the first answer, the answer step and the key hint.
struct ModeRows {
    int glyph;
    int headline;
    // Distance between question lines; the first one stands two steps below the headline.
    int lineStep;
    int firstAnswer;
    int answerStep;
    int hint;
};
// Indexed by Spec::mode. The rows leave room for the fullest text: in mode 0 two question lines at
// 30 and 40 put the note at 50, where its 8 rows end at 57, just above the first frame at 62 - 3 =
// 59.
constexpr ModeRows MODE_ROWS[3] = {
    {8, 10, 10, 62, 30, 186},
    {14, 14, 20, 120, 44, 326},
    {16, 16, 22, 140, 56, 450},
};

constexpr int TEXT_X = 24;
constexpr int CHAR_WIDTH = 8;
constexpr int HEADLINE_COLOUR = 13;
constexpr int QUESTION_COLOUR = 14;
constexpr int NOTE_COLOUR = 11;
constexpr int HINT_COLOUR = 7;
// From TEXT_X, 76 characters of 8 pixels end before column 632, inside the 640 of every mode.
constexpr int SCREEN_CHARS = 76;

const char* const HINT = "Любая клавиша - другой ответ,  <Ввод> - выбрать,  <Esc> - прервать"_cp866;

int answerY(const Spec& spec, int i) {
    const ModeRows& rows = MODE_ROWS[spec.mode];
    // Row 0 means "not set", so a layout can't ask for row 0 itself.
    int y = spec.layout.y ? spec.layout.y : rows.firstAnswer;
    return spec.layout.inRow ? y : y + i * rows.answerStep;
}

int answerX(const Spec& spec, int i) {
    // Only a row of answers moves right: with x = 106 and stepX = 140 the answers start at 106,
    // 246, 386 and 526.
    return spec.layout.x + (spec.layout.inRow ? i * spec.layout.stepX : 0);
}

}  // namespace

// Fills at most 1 headline, 2 question lines, 1 note, 4 answers and 1 hint, which is exactly
// MAX_LINES; another kind of line needs a larger limit. The lines borrow the spec's text pointers
// and don't copy the strings.
int buildLines(const Spec& spec, Line lines[MAX_LINES]) {
    // Checked before the mode is used as an index into MODE_ROWS.
    assert(spec.mode >= 0 && spec.mode <= 2 && "a demo task's mode is 0, 1 or 2");
    const ModeRows& rows = MODE_ROWS[spec.mode];
    int count = 0;
    // The flag can share the number with x because columns stay far below 0x1000: 24 becomes
    // 0x1018.
    lines[count++] = {TEXT_X | SLANT_FLAG, rows.headline, HEADLINE_COLOUR, spec.subject};
    int y = rows.headline + 2 * rows.lineStep;
    for (const char* question : spec.question) {
        // A missing line takes no space, so the note moves up to follow the last question line
        // directly.
        if (!question) continue;
        lines[count++] = {TEXT_X, y, QUESTION_COLOUR, question};
        y += rows.lineStep;
    }
    if (spec.note) lines[count++] = {TEXT_X | SLANT_FLAG, y, NOTE_COLOUR, spec.note};
    int slant = spec.layout.slanted ? SLANT_FLAG : 0;
    for (int i = 0; i < spec.answerCount; ++i)
        lines[count++] = {answerX(spec, i) | slant, answerY(spec, i), spec.layout.colour,
                          spec.answers[i]};
    lines[count++] = {TEXT_X, rows.hint, HINT_COLOUR, HINT};
    // Texts are CP866, one byte a character, so strlen gives the width in characters.
    for (int i = 0; i < count; ++i)
        assert(std::strlen(lines[i].text) <= SCREEN_CHARS && "a demo line fits the screen");
    return count;
}

// All frames of a task get the same size, fitted to its longest answer, so a column of them lines
// up on both sides.
int buildFrames(const Spec& spec, Frame frames[MAX_ANSWERS]) {
    size_t longest = 0;
    for (int i = 0; i < spec.answerCount; ++i)
        longest = std::max(longest, std::strlen(spec.answers[i]));
    const AnswerLayout& layout = spec.layout;
    // For the four-digit years in mode 1 this gives 4 * 8 + 2 * 8 - 1 = 47, and the height below
    // 14 + 2 * 3 + 1 = 21. A fixed frameWidth or frameHeight replaces its own value only.
    int width = layout.frameWidth ? layout.frameWidth
                                  : static_cast<int>(longest) * CHAR_WIDTH + 2 * layout.padLeft - 1;
    int height = layout.frameHeight ? layout.frameHeight
                                    : MODE_ROWS[spec.mode].glyph + 2 * layout.padTop + 1;
    // The padding is taken off the text position. In the geometry task it is large, 64 and 142, so
    // the first frame starts at 106 - 64 = 42, 262 - 142 = 120 and encloses the figure above the
    // number as well.
    for (int i = 0; i < spec.answerCount; ++i)
        frames[i] = {width, height, answerX(spec, i) - layout.padLeft,
                     answerY(spec, i) - layout.padTop};
    return spec.answerCount;
}

// Layout fields left out keep the AnswerLayout defaults, such as x = 48 and the padding of 8 and
// 3. The correct index counts from 0, and answerCount has to match the answers given, since it
// alone bounds the loops above. Pictures are placed by hand to clear the hint: THERMOMETER, 140
// rows from row 44, ends at 183, and the hint of mode 0 is at 186.
const Spec SPECS[TASK_COUNT] = {
    {.mode = 1,
     .subject = "Арифметика"_cp866,
     .question = {"Сколько всего точек на рисунке?"_cp866, nullptr},
     .note = "Подсказка: в каждом ряду по 8 точек."_cp866,
     .answers = {"48"_cp866, "54"_cp866, "56"_cp866, "64"_cp866},
     .answerCount = 4,
     .correct = 2,
     .layout = {.colour = 15},
     .picture = &tools::demo::DOT_ROWS,
     .pictureX = 360,
     .pictureY = 100},
    {.mode = 2,
     .subject = "Геометрия"_cp866,
     .question = {"Какая из фигур на рисунке является трапецией?"_cp866, nullptr},
     .note = "Трапеция: две стороны параллельны, две другие - нет."_cp866,
     .answers = {"1"_cp866, "2"_cp866, "3"_cp866, "4"_cp866},
     .answerCount = 4,
     .correct = 1,
     .layout = {.x = 106,
                .y = 262,
                .inRow = true,
                .stepX = 140,
                .colour = 10,
                .padLeft = 64,
                .padTop = 142,
                .frameWidth = 136,
                .frameHeight = 166},
     .picture = &tools::demo::FIGURES,
     .pictureX = 40,
     .pictureY = 124},
    {.mode = 0,
     .subject = "Физика"_cp866,
     .question = {"При какой температуре закипает вода"_cp866,
                  "при нормальном атмосферном давлении?"_cp866},
     .note = nullptr,
     .answers = {"0 °C"_cp866, "50 °C"_cp866, "100 °C"_cp866, "200 °C"_cp866},
     .answerCount = 4,
     .correct = 2,
     .layout = {.colour = 11},
     .picture = &tools::demo::THERMOMETER,
     .pictureX = 420,
     .pictureY = 44},
    {.mode = 1,
     .subject = "География"_cp866,
     .question = {"Какой океан на Земле самый большой?"_cp866, nullptr},
     .note = nullptr,
     .answers = {"Атлантический"_cp866, "Индийский"_cp866, "Тихий"_cp866,
                 "Северный Ледовитый"_cp866},
     .answerCount = 4,
     .correct = 2,
     .layout = {.colour = 10},
     .picture = &tools::demo::GLOBE,
     .pictureX = 400,
     .pictureY = 110},
    {.mode = 2,
     .subject = "Химия"_cp866,
     .question = {"Какая формула у воды?"_cp866, nullptr},
     .note = "На рисунке молекула: атом кислорода и два атома водорода."_cp866,
     .answers = {"CO2"_cp866, "H2O"_cp866, "NaCl"_cp866, "O2"_cp866},
     .answerCount = 4,
     .correct = 1,
     .layout = {.colour = 15},
     .picture = &tools::demo::MOLECULE,
     .pictureX = 360,
     .pictureY = 160},
    {.mode = 0,
     .subject = "Русский язык"_cp866,
     .question = {"В каком слове допущена ошибка?"_cp866, nullptr},
     .note = nullptr,
     .answers = {"корова"_cp866, "собака"_cp866, "малоко"_cp866, "берёза"_cp866},
     .answerCount = 4,
     .correct = 2,
     .layout = {.colour = 14, .slanted = true},
     .picture = &tools::demo::BOOK,
     .pictureX = 400,
     .pictureY = 52},
    {.mode = 1,
     .subject = "История"_cp866,
     .question = {"В каком году Юрий Гагарин первым из людей"_cp866, "полетел в космос?"_cp866},
     .note = nullptr,
     .answers = {"1957"_cp866, "1961"_cp866, "1969"_cp866, "1975"_cp866},
     .answerCount = 4,
     .correct = 1,
     .layout = {.colour = 12},
     .picture = &tools::demo::ROCKET,
     .pictureX = 440,
     .pictureY = 84},
    {.mode = 2,
     .subject = "Информатика"_cp866,
     .question = {"Сколько бит в одном байте?"_cp866, nullptr},
     .note = "Каждая лампочка на рисунке - один бит."_cp866,
     .answers = {"4"_cp866, "8"_cp866, "16"_cp866, "32"_cp866},
     .answerCount = 4,
     .correct = 1,
     .layout = {.colour = 10},
     .picture = &tools::demo::BYTE_LAMPS,
     .pictureX = 280,
     .pictureY = 200},
    {.mode = 0,
     .subject = "Астрономия"_cp866,
     .question = {"Какая планета ближе всех к Солнцу?"_cp866, nullptr},
     .note = nullptr,
     .answers = {"Меркурий"_cp866, "Венера"_cp866, "Марс"_cp866, "Юпитер"_cp866},
     .answerCount = 4,
     .correct = 0,
     .layout = {.colour = 15},
     .picture = &tools::demo::SOLAR_SYSTEM,
     .pictureX = 360,
     .pictureY = 44},
    {.mode = 1,
     .subject = "Биология"_cp866,
     .question = {"Сколько ног у паука?"_cp866, nullptr},
     .note = nullptr,
     .answers = {"6"_cp866, "8"_cp866, "10"_cp866, "4"_cp866},
     .answerCount = 4,
     .correct = 1,
     .layout = {.colour = 11, .slanted = true},
     .picture = &tools::demo::SPIDER,
     .pictureX = 400,
     .pictureY = 100},
};

}  // namespace tools::demo
