// The results block byte for byte, and the mark from the thresholds.
#include "runner/results_block.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp866.h"
#include "tests/runner/runner_scenario.h"

namespace {

using runner::ChoiceEntry;
using runner::OUTCOME_CORRECT;
using runner::OUTCOME_TIMEOUT;

// Formats into a stack buffer and returns the block converted to UTF-8, so that the expected texts
// can be typed as they read. The string is built from the returned size, not up to a NUL. The
// buffer is sized for 16 entries, so count must stay within that.
std::string format(const runner::ResultLine& line, const ChoiceEntry* entries, int count) {
    char out[runner::resultsBlockCapacity(16)];
    uint32_t size = runner::formatResultsBlock(line, entries, count, out, sizeof out);
    return tests_runner::toText(std::string(out, size));
}

// Kept at namespace scope because a ResultLine holds only a pointer to the name; a string local to
// sampleLine() would be gone before the block is formatted.
const std::string SAMPLE_NAME = platform::charset::fromUtf8("Пётр Ёлкин, 9Б");

runner::ResultLine sampleLine() {
    runner::ResultLine line;
    line.personalNumber = 12;
    line.studentName = SAMPLE_NAME.c_str();
    line.mark = '4';
    line.correctCount = 5;
    line.manyTask = 8;
    line.usedSeconds = 123;
    line.date = {2026, 9, 1, 2};
    return line;
}

// A row holds seven cells, so the eighth entry opens a second row and six dotted cells fill it up
// to the frame.
TEST(ResultsBlock, EightTasksMakeARowAndAFilledSecondRow) {
    runner::ResultLine line = sampleLine();
    // Each entry is task number, seconds, outcome, but the cell prints the outcome before the
    // seconds: {120, 7, 15} reads 120│15│  7. A correct outcome prints Ok, while a timeout covers
    // both remaining columns, so the 60 seconds of task 3 do not appear.
    const ChoiceEntry entries[8] = {{5, 12, OUTCOME_CORRECT},
                                    {17, 30, 2},
                                    {3, 60, OUTCOME_TIMEOUT},
                                    {0, 999, 0},
                                    {120, 7, 15},
                                    {9, 1, OUTCOME_CORRECT},
                                    {1, 0, OUTCOME_CORRECT},
                                    {44, 5, 1}};
    std::string expected =
        "╔═════╤════════════════════════════════════════╤════════════════════╤════════╗\r\n"
        "║   12│Пётр Ёлкин, 9Б                        4 │ 5 из 8  за 123 ceк │ 1/09/26║\r\n"
        "╠═══╤═╧╤═══╦═══╤══╤═══╦═══╤══╤═══╦═══╤══╤═══╦══╧╤══╤═══╦═══╤══╤═══╦═╧═╤══╤═══╣\r\n"
        "║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║\r\n"
        "╠═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╣\r\n"
        "║  5│Ok│ 12║ 17│ 2│ 30║  3│#Bpeмя║  0│ 0│999║120│15│  7║  9│Ok│  1║  1│Ok│  0║\r\n"
        "║ 44│ 1│  5║...│..│...║...│..│...║...│..│...║...│..│...║...│..│...║...│..│...║\r\n"
        "╚═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╝\r\n"
        "\x1A";
    EXPECT_EQ(format(line, entries, 8), expected);
}

// The zeroed entries still print as cells of 0, 0, 0. The second check wants the bottom frame
// right after the seventh cell, which rules out an empty second row.
TEST(ResultsBlock, SevenTasksNeedNoFiller) {
    const ChoiceEntry entries[7] = {};
    std::string block = format(sampleLine(), entries, 7);
    EXPECT_EQ(block.find("..."), std::string::npos);
    EXPECT_NE(block.find("║  0│ 0│  0║\r\n╚"), std::string::npos);
}

// The 43-character name is cut to 36, so Номер ends as Номе, and two blanks still part it from the
// mark. 32767, the largest int16_t, fills the number column. With a count of 0 the entries pointer
// may be null.
TEST(ResultsBlock, ResultLineCutsTheNameAndWritesTwoDigitYears) {
    std::string name = platform::charset::fromUtf8("Длинноимённый Студент Из Группы Номер Сорок");
    runner::ResultLine line = sampleLine();
    line.studentName = name.c_str();
    line.personalNumber = 32767;
    line.date = {1999, 12, 31, 5};
    std::string block = format(line, nullptr, 0);
    EXPECT_NE(
        block.find(
            "║32767│Длинноимённый Студент Из Группы Номе  4 │ 5 из 8  за 123 ceк │31/12/99║\r\n"),
        std::string::npos);
    line.date = {2031, 1, 15, 3};
    EXPECT_NE(format(line, nullptr, 0).find("│15/01/31║"), std::string::npos);
}

// Up to 999 the unit is ceк; from 1000 on it shrinks to c, and the two columns won go to the
// number, so the cell stays 20 characters wide.
TEST(ResultsBlock, SecondsPastThreeDigitsKeepTheLineWidth) {
    const std::pair<int16_t, std::string> cases[] = {{999, "│ 5 из 8  за 999 ceк │"},
                                                     {1000, "│ 5 из 8  за  1000 c │"},
                                                     {32400, "│ 5 из 8  за 32400 c │"}};
    for (const auto& [seconds, expected] : cases) {
        runner::ResultLine line = sampleLine();
        line.usedSeconds = seconds;
        char out[runner::resultsBlockCapacity(0)];
        std::string block(out, runner::formatResultsBlock(line, nullptr, 0, out, sizeof out));
        // Skips the top frame to reach the result line. Its width is measured on the raw CP866
        // block, where a character is one byte; after toText() the Cyrillic and frame characters
        // would count as several.
        size_t start = block.find("\r\n") + 2;
        EXPECT_EQ(block.find("\r\n", start) - start, 78u) << seconds;
        EXPECT_NE(tests_runner::toText(block).find(expected), std::string::npos) << seconds;
    }
}

// A number of four digits takes the place of the separator after it: 8190 and Ok read 8190Ok, and
// 4321 with outcome 15 reads 432115.
TEST(ResultsBlock, TaskNumbersOfFourDigitsKeepTheRowWidth) {
    // The largest library's last task in each kind of cell, beside a three-digit one.
    const ChoiceEntry entries[7] = {{8190, 12, OUTCOME_CORRECT},
                                    {999, 3, 2},
                                    {1000, 60, OUTCOME_TIMEOUT},
                                    {4321, 999, 15},
                                    {7, 1, 0},
                                    {1234, 0, OUTCOME_CORRECT},
                                    {8189, 5, 1}};
    char out[runner::resultsBlockCapacity(7)];
    const std::string block(out,
                            runner::formatResultsBlock(sampleLine(), entries, 7, out, sizeof out));
    // Five lines stand before the first row of cells, each 78 characters and a CR LF, so the row
    // starts at byte 5 * 80.
    const std::string row = tests_runner::toText(block.substr(5 * 80, 80));
    EXPECT_EQ(row,
              "║8190Ok│ 12║999│ 2│  3║1000#Bpeмя║432115│999║  7│ 0│  1║1234Ok│  0║8189 1│  5║\r\n");
    EXPECT_EQ(block.find("\r\n", 5 * 80), 5 * 80 + 78u);
}

struct MarkCase {
    int16_t thresholds[3];
    int16_t correct;
    char mark;
};

TEST(ResultsBlock, MarkIsTestedFromFiveDown) {
    // Thresholds run from mark 3 to mark 5 and are met by an equal count. With {8, 5, 6} six
    // correct answers earn a 5 although the threshold for 3 is not reached, because the 5 is tried
    // first. Zero thresholds give a 5 for no correct answers.
    const MarkCase cases[] = {{{6, 7, 9}, 9, '5'}, {{6, 7, 9}, 8, '4'}, {{6, 7, 9}, 6, '3'},
                              {{6, 7, 9}, 5, '2'}, {{8, 5, 6}, 6, '5'}, {{1, 1, 1}, 0, '2'},
                              {{0, 0, 0}, 0, '5'}};
    for (const MarkCase& c : cases)
        EXPECT_EQ(runner::markFor(c.correct, c.thresholds), c.mark)
            << c.thresholds[0] << " " << c.thresholds[1] << " " << c.thresholds[2] << " / "
            << c.correct;
}

}  // namespace
