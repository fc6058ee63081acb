#pragma once
// The student's results block: the box-drawn table with the results line and one cell
// per task put, seven to a row, ending with a Ctrl-Z; and the mark it shows.
#include <cstdint>

#include "platform/dos/datetime.h"
#include "runner/choice_entry.h"

namespace runner {

struct ResultLine {
    int16_t personalNumber = 0;
    const char* studentName = "";
    char mark = '2';
    int16_t correctCount = 0;
    int16_t manyTask = 0;
    int16_t usedSeconds = 0;
    platform::dos::Date date = {};
};

// The best of the marks 5, 4, 3 whose threshold correctCount reaches, tested from 5
// down; '2' when it reaches none.
char markFor(int16_t correctCount, const int16_t thresholds[3]);

constexpr int CELLS_PER_ROW = 7;

// Bytes a block of that many cells needs, with room for the NUL of formatting. Rows
// may run wider than 80 bytes when numbers outgrow their columns.
constexpr uint32_t resultsBlockCapacity(int cells) {
    constexpr uint32_t ROW_MAX = 100;
    uint32_t rows = static_cast<uint32_t>(cells + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    return (6 + rows) * ROW_MAX + 2;
}

// Writes the block into out (capacity bytes, at least resultsBlockCapacity(count));
// returns its length, the Ctrl-Z included.
uint32_t formatResultsBlock(const ResultLine& line, const ChoiceEntry* entries, int count,
                            char* out, uint32_t capacity);

}  // namespace runner
