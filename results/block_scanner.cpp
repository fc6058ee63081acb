/*
 * Runs a state machine over the lines, one line per call. scanLine tries the line against what the
 * current step expects, through the readers of block_lines, and either moves the step on or gives
 * the block up. A block ends in finishBlock, which also checks its counts. BlockScanner carries
 * everything between calls, so lines must come in order, finishScan must follow the last one, and
 * a found block has to be taken before the next top border clears it.
 */
#include "results/block_scanner.h"

#include <algorithm>

#include "results/block_lines.h"

namespace results {

namespace {

using Step = BlockScanner::Step;

constexpr char END_MARKER = 0x1A;
// "╔═" in UTF-8 and UTF-16, and the byte-order marks.
constexpr std::string_view UTF8_TOP_CORNER = "\xE2\x95\x94\xE2\x95\x90";
constexpr std::string_view UTF16LE_TOP_CORNER = "\x54\x25\x50\x25";
constexpr std::string_view UTF16BE_TOP_CORNER = "\x25\x54\x25\x50";
constexpr std::string_view UTF16LE_MARK = "\xFF\xFE";
constexpr std::string_view UTF16BE_MARK = "\xFE\xFF";
constexpr size_t BORDER_BYTES = 78;

bool endsWithTopBorder(std::string_view line) {
    // The size test comes first, as the subtraction would wrap round on a shorter line.
    return line.size() >= BORDER_BYTES && isTopBorder(line.substr(line.size() - BORDER_BYTES));
}

void startBlock(BlockScanner& s, uint32_t number) {
    s.step = Step::RESULT_LINE;
    s.blockLine = number;
    // Rows append to cells and a failed line can leave fields filled, so each block starts from an
    // empty one.
    s.block = StudentBlock{};
}

bool countsAgree(const StudentBlock& block) {
    const auto correct =
        std::count_if(block.cells.begin(), block.cells.end(),
                      [](const TaskCell& c) { return c.answer == Answer::CORRECT; });
    // Fewer cells than tasks is accepted: 18 cells of 20 pass, 21 do not.
    return static_cast<int>(block.cells.size()) <= block.manyTask && correct == block.correctCount;
}

ScanEvent finishBlock(BlockScanner& s, uint32_t number) {
    // The bottom border has been used up, so the scanner is outside even if the counts disagree.
    s.step = Step::OUTSIDE;
    if (countsAgree(s.block)) return {Found::BLOCK, {}, s.blockLine, number};
    return {Found::DAMAGED, Damage::COUNTS, s.blockLine, number};
}

Encoding encodingOf(std::string_view line) {
    const auto holds = [&](std::string_view what) { return line.find(what) != line.npos; };
    if (holds(UTF8_TOP_CORNER)) return Encoding::UTF8;
    const bool marked = line.starts_with(UTF16LE_MARK) || line.starts_with(UTF16BE_MARK);
    // Big-endian first: its bytes hold the little-endian corner one byte on.
    if (holds(UTF16BE_TOP_CORNER)) return marked ? Encoding::UTF16 : Encoding::UTF16BE;
    if (holds(UTF16LE_TOP_CORNER)) return marked ? Encoding::UTF16 : Encoding::UTF16LE;
    return Encoding::CP866;
}

// A line between blocks.
ScanEvent scanOutside(BlockScanner& s, std::string_view line, uint32_t number) {
    while (line.starts_with(END_MARKER)) line.remove_prefix(1);
    if (line.empty()) return {};
    if (isTopBorder(line)) {
        startBlock(s, number);
        return {};
    }
    // Read before startBlock changes the step. Only the first line of a stray run is reported, and
    // lines after a damaged block are not.
    const bool newStray = s.step == Step::OUTSIDE;
    if (endsWithTopBorder(line)) {
        startBlock(s, number);
    } else if (s.step == Step::OUTSIDE) {
        s.step = Step::STRAY;
    }
    if (!newStray) return {};
    return {Found::STRAY_TEXT, {}, number, 0, encodingOf(line)};
}

// The line breaks the block being read: it is given up, and the line may start the next.
ScanEvent giveUp(BlockScanner& s, std::string_view line, uint32_t number, Damage damage) {
    // Kept first, because startBlock puts the new block's line in its place.
    const uint32_t blockLine = s.blockLine;
    if (isTopBorder(line) || endsWithTopBorder(line)) {
        damage = Damage::NEW_BLOCK;
        startBlock(s, number);
    } else {
        s.step = Step::SKIPPING;
    }
    return {Found::DAMAGED, damage, blockLine, number};
}

}  // namespace

ScanEvent scanLine(BlockScanner& s, std::string_view line, uint32_t number) {
    switch (s.step) {
        case Step::OUTSIDE:
        case Step::STRAY:
        case Step::SKIPPING:
            return scanOutside(s, line, number);
        case Step::RESULT_LINE:
            if (!readResultLine(line, &s.block))
                return giveUp(s, line, number, Damage::RESULT_LINE);
            s.step = Step::HEADER;
            s.headerLine = 0;
            return {};
        case Step::HEADER:
            if (!isHeaderLine(line, s.headerLine)) return giveUp(s, line, number, Damage::HEADER);
            if (++s.headerLine == HEADER_LINES) s.step = Step::ROWS;
            return {};
        case Step::ROWS:
            // The border may follow the header at once; a block with no cells passes only with a
            // correct count of 0.
            if (isBottomBorder(line)) return finishBlock(s, number);
            switch (readCellRow(line, &s.block.cells)) {
                case RowKind::FULL:
                    return {};
                case RowKind::LAST:
                    s.step = Step::BOTTOM;
                    return {};
                case RowKind::NOT_A_ROW:
                    break;
            }
            return giveUp(s, line, number, Damage::CELLS);
        case Step::BOTTOM:
            if (isBottomBorder(line)) return finishBlock(s, number);
            return giveUp(s, line, number, Damage::BOTTOM);
    }
    return {};
}

ScanEvent finishScan(BlockScanner& s, uint32_t lastLine) {
    // Stray text and skipped lines leave no block open, so a file ending there reports nothing.
    const bool open = s.step == Step::RESULT_LINE || s.step == Step::HEADER ||
                      s.step == Step::ROWS || s.step == Step::BOTTOM;
    s.step = Step::OUTSIDE;
    if (!open) return {};
    return {Found::DAMAGED, Damage::FILE_END, s.blockLine, lastLine};
}

}  // namespace results
