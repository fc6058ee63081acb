/*
 * Turns computed test figures into plain text in one of two languages. summaryText picks a Words
 * table once and passes it to the helpers, each of which returns whole lines or nothing, so
 * sections can be joined without further checks. Sentences with numbers go through formatted,
 * whose patterns live in Words; the class and task tables are built as rows of strings and aligned
 * by table. The flag words and the guess score are also offered to other callers.
 */
#include "results/summary_text.h"

#include <array>

#include "results/number_text.h"

namespace results {

namespace {

// One set of texts per language, filled by position, so a field added or moved here must be added
// or moved in both tables. The entries with % signs are printf patterns: their placeholders must
// agree in number, type and order with the arguments at the call of formatted, in both languages,
// and a literal per cent sign there is written %%.
struct Words {
    const char* test;  // "Test of %d tasks"
    const char* students;
    const char* marks;
    const char* mean;
    const char* median;
    const char* seconds;
    const char* correct;
    const char* share;
    // The order must be that of the figures array in momentsLine, which pairs them by index.
    std::array<const char*, 5> moments;  // mean, median, SD, skewness, kurtosis
    const char* reliability;
    const char* kr20;           // "KR-20 %s over %d students"
    const char* standardized;   // value, mean r, pairs, students at least, tasks, students
    const char* noReliability;  // not known
    const char* noPairs;        // no pair got by enough students: that many, students
    const char* sem;            // "SEM %s correct answers"
    const char* boundaries;
    const char* nearNext;
    std::array<const char*, 9> classHeadings;
    const char* noClass;
    std::array<const char*, 12> taskHeadings;  // the guess score's is the eighth
    // The position is the bit number in a task's flags: entry 0 is for bit 0, entry 5 for bit 5.
    std::array<const char*, 6> flags;
    const char* legend;  // thresholds: hard, easy, weak D, group share, few students
    Decimal decimal;
};

constexpr Words ENGLISH = {
    "Test of %d tasks",
    "Students",
    "Marks",
    "mean mark",
    "Median time used",
    "s",
    "Correct answers",
    "Share correct",
    {"mean", "median", "SD", "skewness", "kurtosis"},
    "Reliability",
    "KR-20 %s over %d students",
    "standardized coefficient %s from the mean inter-task correlation %s over %d pairs of "
    "tasks (each got by at least %d students), stepped to %d tasks, over %d students",
    "not known (no spread)",
    "not known: no pair of tasks was got by at least %d students (of %d)",
    "SEM %s correct answers",
    "Mark boundaries (the least number correct)",
    "within one SEM of the next",
    {"Class", "Students", "«5»", "«4»", "«3»", "«2»", "Mean mark", "Mean share", "Median s"},
    "(none)",
    {"Task", "Put", "p", "SD", "D", "r", "DE", "Guess", "Time-outs", "Median s", "Top wrong frame",
     "Flags"},
    {"hard", "easy", "weak D", "r<0", "frame", "few data"},
    "Flags: hard p < %s, easy p > %s, weak D < %s (upper against lower %d %% of the\n"
    "students by their share correct over the other tasks), r<0 a negative corrected\n"
    "point-biserial correlation, frame: a wrong frame was chosen more often than the\n"
    "right one; few data: put to fewer than %d students, no other flag. SD: the task's\n"
    "standard deviation; DE: discrimination efficiency, the covariance with the rest\n"
    "score over the most it could be; Guess: 1 / frames. Frames are numbered from 0.\n",
    Decimal::POINT};

// A translation may not reorder the placeholders, since the arguments are passed in one order for
// both languages.
constexpr Words RUSSIAN = {
    "Тест из %d задач",
    "Учеников",
    "Отметки",
    "средняя отметка",
    "Медиана затраченного времени",
    "с",
    "Верных ответов",
    "Доля верных",
    {"среднее", "медиана", "ст. откл.", "асимметрия", "эксцесс"},
    "Надёжность",
    "KR-20 %s по %d ученикам",
    "стандартизованный коэффициент %s по средней корреляции задач %s на %d парах задач "
    "(каждую пару получили не меньше %d учеников), приведённый к %d задачам, по %d "
    "ученикам",
    "не известна (нет разброса)",
    "не известна: ни одну пару задач не получили хотя бы %d учеников (из %d)",
    "ошибка измерения %s верного ответа",
    "Границы отметок (наименьшее число верных)",
    "ближе одной ошибки измерения к следующей",
    {"Класс", "Учеников", "«5»", "«4»", "«3»", "«2»", "Средняя отметка", "Средняя доля",
     "Медиана, с"},
    "(без класса)",
    {"Задача", "Дано", "p", "СО", "D", "r", "ЭД", "Угадывание", "Время вышло", "Медиана, с",
     "Частый неверный", "Замечания"},
    {"трудная", "лёгкая", "слабое D", "r<0", "рамка", "мало данных"},
    "Замечания: трудная p < %s, лёгкая p > %s, слабое D < %s (верхние против нижних\n"
    "%d %% учеников по доле верных ответов на остальные задачи), r<0 отрицательная\n"
    "поправленная точечно-бисериальная корреляция, рамка: неверную рамку выбирали чаще\n"
    "верной; мало данных: задачу получили меньше %d учеников, других замечаний нет.\n"
    "СО: стандартное отклонение задачи; ЭД: эффективность различения, ковариация с\n"
    "остальными задачами от наибольшей возможной; угадывание: 1 / число рамок. Рамки\n"
    "нумеруются с 0.\n",
    Decimal::COMMA};

// Counted from 0 in taskHeadings and in the cells of taskRow; a column put in before it moves this
// number too.
constexpr size_t GUESS_COLUMN = 7;

const Words& wordsFor(Language language) {
    return language == Language::RUSSIAN ? RUSSIAN : ENGLISH;
}

// The arguments go to a C variadic function, so strings must be passed as const char*. A c_str()
// of a temporary is fine in the call, as the temporary lives until the full expression ends.
template <typename... Args>
std::string formatted(const char* format, Args... args) {
    // The first pass writes nothing and only returns the length, without the closing null.
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, format, args...)), '\0');
    // The size plus one lets snprintf write its closing null over the string's own terminator;
    // with size() alone the last character would be cut.
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// Counts the bytes that start a UTF-8 character, skipping continuation bytes (10xxxxxx). "«5»" has
// five bytes but a width of 3. Each character is taken as one terminal column.
size_t displayWidth(const std::string& text) {
    size_t width = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// The test before the subtraction matters: the sizes are unsigned, so a text wider than width
// would otherwise ask for a huge number of blanks.
std::string padded(const std::string& text, size_t width, bool left) {
    const size_t w = displayWidth(text);
    const std::string blanks(w < width ? width - w : 0, ' ');
    return left ? text + blanks : blanks + text;
}

using Row = std::vector<std::string>;

// Every column as wide as its widest entry; those from leftFrom on left-aligned.
std::string table(const std::vector<Row>& rows, size_t leftFrom) {
    // Needs at least one row. The first row fixes the number of columns, and no later row may be
    // longer, or widths would be indexed past its end.
    std::vector<size_t> widths(rows[0].size());
    for (const Row& row : rows)
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    std::string out;
    for (const Row& row : rows) {
        // Trailing blanks are cut from each finished line, as a left-aligned last column or an
        // empty last cell would leave them.
        std::string line;
        for (size_t c = 0; c < row.size(); ++c)
            line += (c == 0 ? "" : "  ") + padded(row[c], widths[c], c >= leftFrom);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

template <size_t N>
Row headingRow(const std::array<const char*, N>& headings) {
    return Row(headings.begin(), headings.end());
}

std::string momentsLine(const Words& w, const char* what, const Moments& m) {
    const Figure* figures[] = {&m.mean, &m.median, &m.sd, &m.skewness, &m.kurtosis};
    std::string out = std::string(what) + ":";
    for (size_t i = 0; i < 5; ++i)
        out += std::string(i == 0 ? " " : ", ") + w.moments[i] + " " +
               fixed(*figures[i], 2, w.decimal);
    return out + "\n";
}

// The order of the cases matters. A standardized coefficient without pairs is tested first, so
// that the reader gets that reason and not the general "not known"; only then may the value be
// printed. The standard error is added by its own known flag.
std::string reliabilityLine(const Words& w, const TestStats& t) {
    const Reliability& r = t.reliability;
    std::string out = std::string(w.reliability) + ": ";
    if (r.coefficient == Coefficient::STANDARDIZED && r.pairs == 0)
        out += formatted(w.noPairs, PAIR_STUDENTS_AT_LEAST, r.students);
    else if (!r.value.known)
        out += w.noReliability;
    else if (r.coefficient == Coefficient::KR20)
        out += formatted(w.kr20, fixed(r.value, 2, w.decimal).c_str(), r.students);
    else
        out += formatted(w.standardized, fixed(r.value, 2, w.decimal).c_str(),
                         fixed(r.meanCorrelation, 2, w.decimal).c_str(), r.pairs,
                         PAIR_STUDENTS_AT_LEAST, t.tasks, r.students);
    if (t.sem.known) out += "; " + formatted(w.sem, fixed(t.sem, 2, w.decimal).c_str());
    return out + "\n";
}

// Gives an empty string, not an empty line, when there are no boundaries. The marks close to the
// next one are gathered in near during the same pass and put after the list, as in "«5» 9, «4» 7;
// within one SEM of the next: «4»".
std::string boundariesLine(const Words& w, const TestStats& t) {
    if (t.boundaries.empty()) return {};
    std::string out = std::string(w.boundaries) + ":", near;
    for (size_t i = 0; i < t.boundaries.size(); ++i) {
        const MarkBoundary& b = t.boundaries[i];
        out += std::string(i == 0 ? " " : ", ") + "«" + std::to_string(b.mark) + "» " +
               std::to_string(b.correct);
        if (b.nearNext)
            near += std::string(near.empty() ? "" : ", ") + "«" + std::to_string(b.mark) + "»";
    }
    if (!near.empty()) out += "; " + std::string(w.nearNext) + ": " + near;
    return out + "\n";
}

std::string classesTable(const Words& w, const std::vector<ClassFigures>& classes) {
    // A single class without a name would only repeat the totals, so there is no table. Next to
    // other classes the nameless group is shown, under noClass.
    if (classes.empty() || (classes.size() == 1 && classes[0].group.empty())) return {};
    std::vector<Row> rows = {headingRow(w.classHeadings)};
    for (const ClassFigures& c : classes) {
        Row row = {c.group.empty() ? w.noClass : c.group, std::to_string(c.summary.students)};
        // marks is indexed from mark 2, so the columns from 5 down to 2 read entries 3, 2, 1 and
        // 0, in the order of the headings.
        for (int mark = 5; mark >= 2; --mark)
            row.push_back(std::to_string(c.summary.marks[size_t(mark - 2)]));
        row.push_back(fixed(c.summary.meanMark, 2, w.decimal));
        row.push_back(fixed(c.share.mean, 2, w.decimal));
        row.push_back(compact(c.summary.medianSeconds, w.decimal));
        rows.push_back(row);
    }
    // With nine columns, a leftFrom of 9 leaves every column right-aligned. The leading newline
    // sets the table off from the lines above.
    return "\n" + table(rows, 9);
}

// The cells must follow taskHeadings one for one. A negative topWrongFrame gives a dash; otherwise
// frame 2 chosen five times reads "2 (5×)".
Row taskRow(const Words& words, Language language, const TaskStats& t, const Figure& guess) {
    std::string top = "—";
    if (t.topWrongFrame >= 0)
        top = std::to_string(t.topWrongFrame) + " (" +
              std::to_string(t.wrongFrames[size_t(t.topWrongFrame)]) + "×)";
    return {std::to_string(t.taskIndex),
            std::to_string(t.put),
            fixed(t.p, 2, words.decimal),
            fixed(t.sd, 2, words.decimal),
            fixed(t.discrimination, 2, words.decimal),
            fixed(t.correlation, 2, words.decimal),
            fixed(t.efficiency, 2, words.decimal),
            fixed(guess, 2, words.decimal),
            std::to_string(t.timeouts),
            compact(t.seconds.median, words.decimal),
            top,
            flagWords(language, t.flags)};
}

std::string legend(const Words& w) {
    // Adding 0.5 rounds the percentage: a share of 0.29 times 100 falls just under 29 in binary
    // and would be cut to 28.
    return formatted(w.legend, fixed(TOO_HARD_BELOW, 1, w.decimal).c_str(),
                     fixed(TOO_EASY_ABOVE, 1, w.decimal).c_str(),
                     fixed(WEAK_DISCRIMINATION_BELOW, 1, w.decimal).c_str(),
                     int(GROUP_SHARE * 100 + 0.5), FEW_STUDENTS_BELOW);
}

}  // namespace

std::string flagWords(Language language, uint8_t flags) {
    const Words& words = wordsFor(language);
    std::string out;
    // Flags of 5 have bits 0 and 2 set and give "hard, weak D". Bits beyond the six words are
    // ignored.
    for (size_t bit = 0; bit < words.flags.size(); ++bit) {
        if ((flags & (1u << bit)) == 0) continue;
        out += (out.empty() ? "" : ", ") + std::string(words.flags[bit]);
    }
    return out;
}

Figure guessScore(const std::map<int, TaskLook>& looks, int taskIndex) {
    const auto found = looks.find(taskIndex);
    // The test for frames also keeps the division below from dividing by zero. Four frames give
    // 0.25.
    if (found == looks.end() || found->second.frames <= 0) return {};
    return {true, 1.0 / found->second.frames};
}

std::string summaryText(Language language, const TestFigures& f,
                        const std::map<int, TaskLook>& looks) {
    const Words& w = wordsFor(language);
    const ClassSummary& summary = f.summary;
    std::string out = formatted(w.test, f.tasks) + "\n";
    out += std::string(w.students) + ": " + std::to_string(summary.students) + "\n";
    out += std::string(w.marks) + ":";
    for (int mark = 5; mark >= 2; --mark)
        out += std::string(mark == 5 ? " " : ", ") + "«" + std::to_string(mark) + "» " +
               std::to_string(summary.marks[size_t(mark - 2)]);
    out += "; " + std::string(w.mean) + " " + fixed(summary.meanMark, 2, w.decimal) + "\n";
    out += std::string(w.median) + ": " + compact(summary.medianSeconds, w.decimal) + " " +
           w.seconds + "\n";
    out += momentsLine(w, w.correct, f.test.correct);
    out += momentsLine(w, w.share, f.test.share);
    out += reliabilityLine(w, f.test) + boundariesLine(w, f.test);
    // The newline added here makes the blank line before the task table, whether or not there is a
    // class table.
    out += classesTable(w, f.classes) + "\n";
    std::vector<Row> rows = {headingRow(w.taskHeadings)};
    for (const TaskStats& t : f.taskStats)
        rows.push_back(taskRow(w, language, t, guessScore(looks, t.taskIndex)));
    // Without looks no guess score is known, so the column goes from the heading and the task rows
    // alike, which keeps them of one length.
    if (looks.empty())
        for (Row& row : rows) row.erase(row.begin() + GUESS_COLUMN);
    // The last two columns, the wrong frame and the flags, are text and so left-aligned. Counting
    // from the end holds for eleven or twelve columns.
    return out + table(rows, rows[0].size() - 2) + "\n" + legend(w);
}

}  // namespace results
