/*
 * Formats one student's results as a CP866 table 78 columns wide and picks the mark from the
 * thresholds. formatResultsBlock threads one BlockWriter through its puts, so each piece lands
 * right after the one before and the order of the calls is the layout. A task cell takes 11
 * columns, so seven cells and the closing border make 77 + 1 = 78; a changed format must keep its
 * width, or the borders no longer meet.
 */
#include "runner/results_block.h"

#include <cassert>
#include <cstdio>

#include "platform/charset/cp866_literal.h"
#include "runner/text_reading.h"

namespace runner {

namespace {

struct BlockWriter {
    char* out;
    uint32_t capacity;
    uint32_t size = 0;
};

void put(BlockWriter& writer, const char* format, auto... values) {
    int count =
        std::snprintf(writer.out + writer.size, writer.capacity - writer.size, format, values...);
    // snprintf's count leaves out the NUL, so the sum must stay strictly below capacity; the next
    // put then writes over that NUL.
    assert(count >= 0 && writer.size + static_cast<uint32_t>(count) < writer.capacity &&
           "the results buffer is too small for the block");
    writer.size += static_cast<uint32_t>(count);
}

// A cell's task number and the line after it; a number of four digits (a library of
// more than 1000 tasks) takes the line's place, so that the row keeps its 78 columns.
void putTaskNumber(BlockWriter& writer, int16_t taskIndex) {
    constexpr int16_t THREE_DIGITS_MAX = 999;
    if (taskIndex <= THREE_DIGITS_MAX)
        put(writer, "║%3d│"_cp866, taskIndex);
    else
        put(writer, "║%4d"_cp866, taskIndex);
}

void putCell(BlockWriter& writer, const ChoiceEntry& entry) {
    putTaskNumber(writer, entry.taskIndex);
    // Each branch fills six columns while the seconds have at most three digits: two for the
    // outcome, one for the line, three for the seconds. A timeout spends all six on its word.
    if (entry.outcome == OUTCOME_CORRECT)
        put(writer, "Ok│%3d"_cp866, entry.seconds);
    else if (entry.outcome == OUTCOME_TIMEOUT)
        put(writer, "%s", "#Bpeмя"_cp866);
    else
        put(writer, "%2d│%3d"_cp866, entry.outcome, entry.seconds);
}

// The seconds in the results line's seven columns: "%3d ceк", or past 999 seconds
// (the total time reaches 32400) "%5d c", so the box keeps its width.
struct SecondsText {
    char text[16] = {};
};

SecondsText secondsUsed(int16_t seconds) {
    constexpr int16_t THREE_DIGITS_MAX = 999;
    SecondsText out;
    if (seconds <= THREE_DIGITS_MAX)
        std::snprintf(out.text, sizeof out.text, "%3d ceк"_cp866, seconds);
    else
        std::snprintf(out.text, sizeof out.text, "%5d c", seconds);
    return out;
}

}  // namespace

// With thresholds {5, 7, 9}, 8 correct answers miss 9, reach 7 at index 1 and give '3' + 1 = '4'.
char markFor(int16_t correctCount, const int16_t thresholds[3]) {
    for (int mark = 2; mark >= 0; --mark)
        if (correctCount >= thresholds[mark]) return static_cast<char>('3' + mark);
    return '2';
}

uint32_t formatResultsBlock(const ResultLine& line, const ChoiceEntry* entries, int count,
                            char* out, uint32_t capacity) {
    BlockWriter writer{out, capacity};
    put(writer, "%s",
        "╔═════╤════════════════════════════════════════╤════════════════════╤════════╗\r\n"_cp866);
    put(writer, "║%5d│%-36.36s  %1c │%2d из %-2d за %s │%2d/%.2d/%.2d║\r\n"_cp866,
        line.personalNumber, line.studentName, line.mark, line.correctCount, line.manyTask,
        secondsUsed(line.usedSeconds).text, line.date.day, line.date.month, line.date.year % 100);
    put(writer, "%s",
        "╠═══╤═╧╤═══╦═══╤══╤═══╦═══╤══╤═══╦═══╤══╤═══╦══╧╤══╤═══╦═══╤══╤═══╦═╧═╤══╤═══╣\r\n"_cp866);
    put(writer, "%s",
        "║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║\r\n"_cp866);
    put(writer, "%s",
        "╠═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╣\r\n"_cp866);
    // Rounds up to whole rows: 8 tasks give (8 + 6) / 7 = 2 rows, the last 6 cells dotted; no
    // tasks give no rows.
    int rows = (count + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    for (int cell = 0; cell < rows * CELLS_PER_ROW; ++cell) {
        if (cell < count)
            putCell(writer, entries[cell]);
        else
            put(writer, "%s", "║...│..│..."_cp866);
        if (cell % CELLS_PER_ROW == CELLS_PER_ROW - 1) put(writer, "%s", "║\r\n"_cp866);
    }
    // The marker counts in the length returned, the NUL after it does not.
    put(writer, "%s%c",
        "╚═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╝\r\n"_cp866,
        END_MARKER);
    return writer.size;
}

}  // namespace runner
