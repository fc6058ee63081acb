/*
 * Writes the class summary as plain text: a few lines on the class, a table with one row per task,
 * and a legend. Both languages run through the same code, which takes its words and decimal mark
 * from a Words constant. The rows are built as UTF-8 strings first, since the column widths are
 * known only after all of them have been measured.
 */
#include "results/summary_text.h"

#include <array>

#include "results/number_text.h"

namespace results {

namespace {

constexpr int COLUMNS = 9;

// headings follows the order of the cells in taskRow, and flags the order of the bits in Flag, as
// flagWords uses the bit number as index.
struct Words {
    const char* students;
    const char* marks;
    const char* mean;
    const char* median;
    const char* seconds;
    std::array<const char*, COLUMNS> headings;
    std::array<const char*, 5> flags;
    const char* legend;
    Decimal decimal;
};

// The legend's 0.2, 0.9 and 27 % are written out and do not follow the constants in
// item_analysis.h; a new threshold has to be entered here and in the Russian words too.
constexpr Words ENGLISH = {
    "Students",
    "Marks",
    "mean mark",
    "Median time used",
    "s",
    {"Task", "Put", "p", "D", "r", "Time-outs", "Median s", "Top wrong frame", "Flags"},
    {"hard", "easy", "weak D", "r<0", "frame"},
    "Flags: hard p < 0.2, easy p > 0.9, weak D < 0.2 (upper against lower 27 % of the\n"
    "students), r<0 a negative corrected point-biserial correlation, frame: a wrong\n"
    "frame was chosen more often than the right one. Frames are numbered from 0.\n",
    Decimal::POINT};

constexpr Words RUSSIAN = {
    "Учеников",
    "Отметки",
    "средняя отметка",
    "Медиана затраченного времени",
    "с",
    {"Задача", "Дано", "p", "D", "r", "Время вышло", "Медиана, с", "Частый неверный", "Замечания"},
    {"трудная", "лёгкая", "слабое D", "r<0", "рамка"},
    "Замечания: трудная p < 0,2, лёгкая p > 0,9, слабое D < 0,2 (верхние против нижних\n"
    "27 % учеников), r<0 отрицательная поправленная точечно-бисериальная корреляция,\n"
    "рамка: неверную рамку выбирали чаще верной. Рамки нумеруются с 0.\n",
    Decimal::COMMA};

const Words& wordsFor(Language language) {
    return language == Language::RUSSIAN ? RUSSIAN : ENGLISH;
}

// Counts the bytes that do not continue a UTF-8 character: "трудная" has 14 bytes but width 7.
// Each character is taken as one column wide.
size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

std::string padded(const std::string& text, size_t width, bool left) {
    const size_t w = displayWidth(text);
    // Text wider than the column stays whole; without the test the unsigned subtraction would wrap
    // around to a huge count.
    const std::string blanks(w < width ? width - w : 0, ' ');
    return left ? text + blanks : blanks + text;
}

using Row = std::array<std::string, COLUMNS>;

Row taskRow(const Words& words, Language language, const TaskStats& t) {
    std::string top = "—";
    // -1 keeps the dash and must not reach wrongFrames as an index; frame 2 chosen 7 times reads
    // "2 (7×)".
    if (t.topWrongFrame >= 0)
        top = std::to_string(t.topWrongFrame) + " (" +
              std::to_string(t.wrongFrames[size_t(t.topWrongFrame)]) + "×)";
    return {std::to_string(t.taskIndex),
            std::to_string(t.put),
            fixed(t.p, 2, words.decimal),
            fixed(t.discrimination, 2, words.decimal),
            fixed(t.correlation, 2, words.decimal),
            std::to_string(t.timeouts),
            compact(t.seconds.median, words.decimal),
            top,
            flagWords(language, t.flags)};
}

// Every column as wide as its widest entry; the last two left-aligned.
std::string table(const std::vector<Row>& rows) {
    std::array<size_t, COLUMNS> widths = {};
    for (const Row& row : rows)
        for (int c = 0; c < COLUMNS; ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    std::string out;
    for (const Row& row : rows) {
        // Left-aligned cells are padded on the right, so a row without flags would end in blanks;
        // those are cut off.
        std::string line;
        for (int c = 0; c < COLUMNS; ++c)
            line += (c == 0 ? "" : "  ") + padded(row[c], widths[c], c >= COLUMNS - 2);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

}  // namespace

std::string flagWords(Language language, uint8_t flags) {
    const Words& words = wordsFor(language);
    std::string out;
    for (size_t bit = 0; bit < words.flags.size(); ++bit) {
        // flags 5 has bits 0 and 2 set and gives "hard, weak D"; 0 gives an empty string.
        if ((flags & (1u << bit)) == 0) continue;
        out += (out.empty() ? "" : ", ") + std::string(words.flags[bit]);
    }
    return out;
}

std::string summaryText(Language language, const ClassSummary& summary,
                        const std::vector<TaskStats>& tasks) {
    const Words& w = wordsFor(language);
    std::string out = std::string(w.students) + ": " + std::to_string(summary.students) + "\n";
    out += std::string(w.marks) + ":";
    // marks begins with the mark 2, so «5» is at index 3; the list runs from the best mark down.
    for (int mark = 5; mark >= 2; --mark)
        out += std::string(mark == 5 ? " " : ", ") + "«" + std::to_string(mark) + "» " +
               std::to_string(summary.marks[size_t(mark - 2)]);
    out += "; " + std::string(w.mean) + " " + fixed(summary.meanMark, 2, w.decimal) + "\n";
    out += std::string(w.median) + ": " + compact(summary.medianSeconds, w.decimal) + " " +
           w.seconds + "\n\n";
    // The headings are row 0, so table measures and aligns them like the tasks; with no tasks they
    // are the whole table.
    std::vector<Row> rows = {Row{}};
    for (int c = 0; c < COLUMNS; ++c) rows[0][c] = w.headings[c];
    for (const TaskStats& t : tasks) rows.push_back(taskRow(w, language, t));
    return out + table(rows) + "\n" + w.legend;
}

}  // namespace results
