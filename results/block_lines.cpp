#include "results/block_lines.h"

#include "library/task.h"
#include "platform/charset/cp866_literal.h"

namespace results {

namespace {

constexpr std::string_view TOP =
    "╔═════╤════════════════════════════════════════╤════════════════════╤════════╗"_cp866;
constexpr std::string_view HEADER[HEADER_LINES] = {
    "╠═══╤═╧╤═══╦═══╤══╤═══╦═══╤══╤═══╦═══╤══╤═══╦══╧╤══╤═══╦═══╤══╤═══╦═╧═╤══╤═══╣"_cp866,
    "║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║Bap│Oт│Врм║"_cp866,
    "╠═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╬═══╪══╪═══╣"_cp866};
constexpr std::string_view BOTTOM =
    "╚═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╩═══╧══╧═══╝"_cp866;

constexpr std::string_view DOUBLE_BAR = "║"_cp866;
constexpr std::string_view BAR = "│"_cp866;
// Begins with the bar on its left but has none on its right; readCellRow takes the bar that closes
// the row separately.
constexpr std::string_view FILLER = "║...│..│..."_cp866;

// CP866 has one byte per character, so this is both a byte count and a width on the page.
constexpr int NAME_COLUMNS = 36;
constexpr int MAX_DIGITS = 9;  // keeps every number inside int

// Walks a line from the left; every step either takes what it expects or fails.
struct Cursor {
    std::string_view rest;
    // Once false, later steps fail too, unless a caller that tries another form sets it back.
    bool ok = true;
};

// On failure the text stays untaken, so another literal can be tried at the same place once ok is
// set again.
bool take(Cursor& c, std::string_view text) {
    c.ok = c.ok && c.rest.starts_with(text);
    if (c.ok) c.rest.remove_prefix(text.size());
    return c.ok;
}

size_t countWhile(std::string_view text, auto test) {
    size_t n = 0;
    while (n < text.size() && test(text[n])) ++n;
    return n;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional minus and the digits of a number as %d writes it (no leading zero but
// for 0 itself); the count of characters taken, 0 when there is no number.
size_t takeDigits(Cursor& c, int* value) {
    const size_t sign = c.rest.starts_with('-') ? 1 : 0;
    const size_t digits = countWhile(c.rest.substr(sign), isDigit);
    // Nine digits at most, 999999999, fit in an int. On failure neither the cursor's text nor
    // *value changes.
    if (digits == 0 || digits > MAX_DIGITS || (digits > 1 && c.rest[sign] == '0')) {
        c.ok = false;
        return 0;
    }
    int number = 0;
    for (size_t i = 0; i < digits; ++i) number = number * 10 + (c.rest[sign + i] - '0');
    *value = sign != 0 ? -number : number;
    c.rest.remove_prefix(sign + digits);
    return sign + digits;
}

// %<width>d: blanks on the left up to width.
bool takeRight(Cursor& c, size_t width, int* value) {
    if (!c.ok) return false;
    const size_t blanks = countWhile(c.rest, [](char ch) { return ch == ' '; });
    c.rest.remove_prefix(blanks);
    const size_t length = takeDigits(c, value);
    // The padding must be exact: for width 3, "  7" has the 2 blanks it needs and "1234" needs
    // none, but "  12" fails with one too many.
    c.ok = c.ok && blanks == (length < width ? width - length : 0);
    return c.ok;
}

// %-<width>d: blanks on the right up to width.
bool takeLeft(Cursor& c, size_t width, int* value) {
    if (!c.ok) return false;
    const size_t length = takeDigits(c, value);
    // Width 2 asks for one blank after "5" and none after "12".
    for (size_t i = length; c.ok && i < width; ++i) take(c, " ");
    return c.ok;
}

// %.<width>d for a number that is not negative: zeros on the left up to width.
bool takeZeroPadded(Cursor& c, size_t width, int* value) {
    const size_t digits = countWhile(c.rest, isDigit);
    // More digits than width are accepted only without a leading zero: for width 2, "05" and "105"
    // pass, "005" fails.
    c.ok = c.ok && digits >= width && digits <= MAX_DIGITS && (digits == width || c.rest[0] != '0');
    if (!c.ok) return false;
    int number = 0;
    for (size_t i = 0; i < digits; ++i) number = number * 10 + (c.rest[i] - '0');
    *value = number;
    c.rest.remove_prefix(digits);
    return true;
}

std::string trimmedName(std::string_view field) {
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    return std::string(field);
}

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool realDate(const BlockDate& date) {
    constexpr int DAYS[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > 12 || date.day < 1) return false;
    // DAYS allows 29 for February, so this day needs the year: 29 February passes in 2000 and
    // fails in 2001.
    if (date.month == 2 && date.day == 29) return leapYear(date.year);
    return date.day <= DAYS[date.month - 1];
}

// Years are written modulo 100, or as year - 1900 by older runners; DOS has no dates
// before 1980, so 80-99 are 1980-1999 and 0-79 are 2000-2079.
int fullYear(int written) {
    // 105 gives 2005, as 05 does below; 99 gives 1999.
    if (written >= 100) return 1900 + written;
    return written >= 80 ? 1900 + written : 2000 + written;
}

// "%3d ceк", or past 999 seconds "%5d c" in the same columns; runners that widened
// the line instead wrote "%3d ceк" with more digits.
bool takeSecondsUsed(Cursor& c, int* seconds) {
    const Cursor start = c;
    if (takeRight(c, 3, seconds) && take(c, " ceк"_cp866)) return true;
    // The first attempt may have consumed blanks and digits, so the whole cursor goes back, not
    // just ok. "12345 c" gets through the number at width 3 and fails only at the unit.
    c = start;
    // The limit keeps the short unit to numbers that need it: "  999 c" is refused.
    return takeRight(c, 5, seconds) && take(c, " c") && *seconds > 999;
}

// A task number of four digits stands in the place of the line after it; runners that
// widened the row instead wrote the line as well.
bool takeCell(Cursor& c, TaskCell* cell) {
    const size_t before = c.rest.size();
    takeRight(c, 3, &cell->taskIndex);
    const bool lineTaken =
        c.ok && before - c.rest.size() == 4 && cell->taskIndex >= 1000 && !c.rest.starts_with(BAR);
    if (!lineTaken) take(c, BAR);
    if (!c.ok) return false;
    if (take(c, "Ok│"_cp866)) {
        cell->answer = Answer::CORRECT;
        return takeRight(c, 3, &cell->seconds) && cell->seconds >= 0 && cell->taskIndex >= 0;
    }
    c.ok = true;
    if (take(c, "#Bpeмя"_cp866)) {
        cell->answer = Answer::TIMEOUT;
        return cell->taskIndex >= 0;
    }
    c.ok = true;
    cell->answer = Answer::WRONG;
    takeRight(c, 2, &cell->frame);
    take(c, BAR);
    takeRight(c, 3, &cell->seconds);
    return c.ok && cell->taskIndex >= 0 && cell->frame >= 0 && cell->frame < library::MAX_FRAMES &&
           cell->seconds >= 0;
}

}  // namespace

bool isTopBorder(std::string_view line) {
    return line == TOP;
}

// which indexes HEADER unchecked, so it must be from 0 to HEADER_LINES - 1.
bool isHeaderLine(std::string_view line, int which) {
    return line == HEADER[which];
}

bool isBottomBorder(std::string_view line) {
    return line == BOTTOM;
}

bool readResultLine(std::string_view line, StudentBlock* block) {
    Cursor c{line};
    take(c, DOUBLE_BAR);
    takeRight(c, 5, &block->personalNumber);
    take(c, BAR);
    // The name is cut by width, not by a delimiter, and remove_prefix must not go past the end of
    // the line.
    c.ok = c.ok && c.rest.size() >= NAME_COLUMNS;
    if (!c.ok) return false;
    block->name = trimmedName(c.rest.substr(0, NAME_COLUMNS));
    c.rest.remove_prefix(NAME_COLUMNS);
    take(c, "  ");
    // The mark is a single digit from 2 to 5; the test for an empty rest has to precede the look
    // at its first character.
    c.ok = c.ok && !c.rest.empty() && c.rest[0] >= '2' && c.rest[0] <= '5';
    if (!c.ok) return false;
    block->mark = c.rest[0] - '0';
    c.rest.remove_prefix(1);
    take(c, " │"_cp866);
    takeRight(c, 2, &block->correctCount);
    take(c, " из "_cp866);
    takeLeft(c, 2, &block->manyTask);
    take(c, " за "_cp866);
    takeSecondsUsed(c, &block->usedSeconds);
    take(c, " │"_cp866);
    // Starts at 0 so that fullYear below gets a defined value even when an earlier step failed.
    int year = 0;
    takeRight(c, 2, &block->date.day);
    take(c, "/");
    takeZeroPadded(c, 2, &block->date.month);
    take(c, "/");
    takeZeroPadded(c, 2, &year);
    take(c, DOUBLE_BAR);
    block->date.year = fullYear(year);
    // The number steps accept a minus sign, so negative counts and times are turned away here,
    // along with text after the last bar.
    return c.ok && c.rest.empty() && block->correctCount >= 0 && block->manyTask >= 0 &&
           block->usedSeconds >= 0 && realDate(block->date);
}

// Cells are appended as they are read, so after NOT_A_ROW the vector may hold some from the
// refused line.
RowKind readCellRow(std::string_view line, std::vector<TaskCell>* cells) {
    Cursor c{line};
    int filled = 0;
    for (int i = 0; i < CELLS_PER_ROW; ++i) {
        // Fillers may stand only at the end: after the first one, each remaining place must be a
        // filler too.
        if (filled > 0 || c.rest.starts_with(FILLER)) {
            ++filled;
            if (!take(c, FILLER)) return RowKind::NOT_A_ROW;
            continue;
        }
        TaskCell cell;
        if (!take(c, DOUBLE_BAR) || !takeCell(c, &cell)) return RowKind::NOT_A_ROW;
        cells->push_back(cell);
    }
    if (!take(c, DOUBLE_BAR) || !c.rest.empty() || filled == CELLS_PER_ROW)
        return RowKind::NOT_A_ROW;
    // A row with no filler is FULL even when it ends the block, so LAST does not mark the end of
    // every block.
    return filled > 0 ? RowKind::LAST : RowKind::FULL;
}

}  // namespace results
