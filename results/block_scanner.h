#pragma once
// Finds the results blocks in the lines of a results file, one line at a time: a block
// is the top border, the results line, the header, the rows of cells and the bottom
// border. A block that breaks off or breaks the layout is given up whole and the next
// top border starts afresh; text between blocks is passed over. Ctrl-Z end markers
// are passed over too (a file may hold an old one before later blocks).
#include <cstdint>
#include <string_view>

#include "results/student_block.h"

namespace results {

// What a damaged block lacked, at its bad line.
enum class Damage : uint8_t {
    RESULT_LINE,  // the line after the top border is not a results line
    HEADER,       // a header line is not as written
    CELLS,        // neither a row of cells nor the bottom border
    BOTTOM,       // no bottom border after the filler row
    NEW_BLOCK,    // a new top border before the bottom border
    FILE_END,     // the file ends inside the block
    COUNTS,       // more cells than tasks, or Ok cells other than the correct count
};

enum class Found : uint8_t { NOTHING, BLOCK, DAMAGED, STRAY_TEXT };

// What stray text holding a top border is written in, when not in CP866: UTF-16 with
// a byte-order mark, or without one in the order found.
enum class Encoding : uint8_t { CP866, UTF8, UTF16, UTF16LE, UTF16BE };

struct ScanEvent {
    Found found = Found::NOTHING;
    Damage damage = Damage::CELLS;        // for DAMAGED
    uint32_t blockLine = 0;               // DAMAGED: the block's first line; STRAY_TEXT: the line
    uint32_t badLine = 0;                 // DAMAGED: the line that broke it
    Encoding encoding = Encoding::CP866;  // STRAY_TEXT: that of a top border in the text
};

struct BlockScanner {
    enum class Step : uint8_t { OUTSIDE, STRAY, SKIPPING, RESULT_LINE, HEADER, ROWS, BOTTOM };
    Step step = Step::OUTSIDE;
    int headerLine = 0;
    uint32_t blockLine = 0;
    StudentBlock block;  // the block being read; whole when BLOCK was found
};

// Takes line `number` (1-based), without its line end. A text line that ends with a
// top border (a block appended to a file whose last line was not ended) starts a block.
ScanEvent scanLine(BlockScanner& scanner, std::string_view line, uint32_t number);
// After the last line: a block still open is DAMAGED with FILE_END.
ScanEvent finishScan(BlockScanner& scanner, uint32_t lastLine);

}  // namespace results
