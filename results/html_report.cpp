/*
 * Builds the class report as one HTML page held in a string, with its style sheet inline.
 * htmlReport goes from the whole set to each test and then to the students; every section is a
 * function that returns a fragment of markup for its caller to join. Most figures arrive computed
 * in ReportInput and are only turned into text here, while chartsOf counts its columns from the
 * students' blocks. cell and style depend on each other: the data-label that cell writes is what
 * the narrow layout prints in front of a value.
 */
#include "results/html_report.h"

#include <algorithm>
#include <cstdio>

#include "results/csv_table.h"
#include "results/name_parts.h"
#include "results/number_text.h"
#include "results/summary_text.h"
#include "results/svg_charts.h"
#include "results/test_sections.h"

namespace results {

namespace {

// Indexed by mark - 2, so the four entries run from mark 2 to mark 5.
constexpr const char* MARK_COLOURS[4] = {"#c62828", "#ef6c00", "#9e9d24", "#2e7d32"};
constexpr const char* SECONDS_COLOUR = "#1565c0";
constexpr const char* RIGHT_COLOUR = "#2e7d32";
constexpr const char* WRONG_COLOUR = "#c62828";
constexpr const char* TIMEOUT_COLOUR = "#f9a825";
constexpr int HISTOGRAM_BINS = 10;

constexpr int CARDS_BELOW_REM = 48;  // narrower pages show the tables' rows as cards
// A page of more students leaves their table to the spreadsheet outputs.
constexpr size_t STUDENT_ROWS_AT_MOST = 3000;
// Of more, each class's table is folded.
constexpr size_t STUDENT_ROWS_OPEN_AT_MOST = 200;

// The sheet is cut in two at the media query so that the card breakpoint comes from
// CARDS_BELOW_REM. Its class names and the data-label attribute are those the row functions write;
// renaming one means changing both. In print, the details-content rule shows the content of folded
// tables too, in browsers that know it.
std::string style() {
    return std::string(R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:0 auto;padding:0 1rem 2rem;max-width:64rem;color:#222;line-height:1.35}
h1{font-size:1.6rem;margin:1rem 0 .2rem}h2{font-size:1.35rem;margin:2rem 0 .5rem;border-bottom:3px solid #1565c0}h3{font-size:1.1rem;margin:1.4rem 0 .4rem;border-bottom:1px solid #1565c0}
.meta{color:#555;margin:0 0 1rem}
.figures{display:flex;flex-wrap:wrap;gap:.6rem 2rem;margin:.5rem 0 1rem}.figures div{font-size:.95rem}.figures b{font-size:1.5rem;display:block}
.charts{display:flex;flex-wrap:wrap;gap:1rem 2rem}figure{margin:0;flex:1 1 16rem;max-width:26rem}figcaption{font-weight:bold;margin-bottom:.3rem}
.note{font-size:.85rem;color:#444;margin:.3rem 0 0}
svg{width:100%;height:auto;font-size:11px}svg text{fill:#222}
.scroll{overflow-x:auto}table{border-collapse:collapse;width:100%;font-size:.9rem;margin:.3rem 0}
th,td{border:1px solid #bbb;padding:.25rem .4rem;vertical-align:top;text-align:left}th{background:#e3ecf7}
td.n{text-align:right;white-space:nowrap}td.frames{min-width:10rem}td.frames svg{max-width:15rem}
.task img{display:block;width:8rem;max-width:100%;image-rendering:pixelated;border:1px solid #999;margin-top:.2rem}
details.zoom summary{cursor:zoom-in;list-style:none}details.zoom summary::-webkit-details-marker{display:none}
details.zoom[open] summary img{display:none}details.zoom img.full{width:40rem;max-width:90vw}
details.class>summary{cursor:pointer;font-weight:bold;margin:.5rem 0}
.flag{display:inline-block;background:#fdecea;color:#b71c1c;border:1px solid #e57373;border-radius:.3rem;padding:0 .3rem;margin:0 .2rem .2rem 0;font-size:.8rem;white-space:nowrap}
.flag.few{background:#eee;color:#555;border-color:#aaa}
.legend{font-size:.85rem;color:#444}
@media (max-width:)") +
           std::to_string(CARDS_BELOW_REM) + R"(rem){
table.cards thead{display:none}table.cards,table.cards tbody,table.cards tr,table.cards td{display:block;width:auto}
table.cards tr{border:1px solid #999;border-radius:.4rem;margin:0 0 .8rem;padding:.3rem .5rem}
table.cards td{display:inline-block;border:0;padding:.15rem .8rem .15rem 0;text-align:left;white-space:normal}
table.cards td.task,table.cards td.frames,table.cards td.wide{display:block}
table.cards td[data-label]::before{content:attr(data-label) ": ";font-weight:bold;color:#555}
table.cards td.frames svg{max-width:100%}}
@media print{@page{size:A4;margin:12mm}body{max-width:none;padding:0;font-size:9.5pt}
tr,figure{break-inside:avoid}h2,h3{break-after:avoid}th{background:#e3ecf7;-webkit-print-color-adjust:exact;print-color-adjust:exact}
svg,.flag{-webkit-print-color-adjust:exact;print-color-adjust:exact}details::details-content{content-visibility:visible;display:block}}
)";
}

std::string legendText() {
    return "p — доля верных ответов; СО — стандартное отклонение ответа (1 верно, 0 нет); D — "
           "доля верных у верхних " +
           std::to_string(int(GROUP_SHARE * 100 + 0.5)) +
           " % учеников (по доле верных ответов на остальные их задачи; ученики с равной долей "
           "на границе группы входят в неё поровну) минус доля верных у нижних; r — "
           "поправленная точечно-бисериальная корреляция ответа с долей верных ответов на "
           "остальные задачи; ЭД — эффективность различения: ковариация ответа с остальными "
           "задачами от наибольшей возможной при тех же ответах; угадывание — 1 / число рамок. "
           "Замечания: «трудная» при p &lt; " +
           fixed(TOO_HARD_BELOW, 1, Decimal::COMMA) + ", «лёгкая» при p &gt; " +
           fixed(TOO_EASY_ABOVE, 1, Decimal::COMMA) + ", «слабое D» при D &lt; " +
           fixed(WEAK_DISCRIMINATION_BELOW, 1, Decimal::COMMA) +
           ", «r&lt;0» при отрицательной корреляции, «рамка» — неверную рамку выбирали чаще "
           "верной, «мало данных» — задачу получили меньше " +
           std::to_string(FEW_STUDENTS_BELOW) +
           " учеников, другие замечания не ставятся. Рамки нумеруются с 0, как в блоках "
           "результатов.";
}

// The list must not be empty, because both ends of the range are dereferenced.
std::string dateSpan(const std::vector<StudentBlock>& students) {
    const auto order = [](const StudentBlock& a, const StudentBlock& b) {
        // Year, then month, then day gives calendar order: the 28th of one month comes before the
        // 1st of the next.
        return std::tie(a.date.year, a.date.month, a.date.day) <
               std::tie(b.date.year, b.date.month, b.date.day);
    };
    const auto [first, last] = std::minmax_element(students.begin(), students.end(), order);
    const std::string from = dottedDate(first->date), to = dottedDate(last->date);
    return from == to ? from : from + " – " + to;
}

std::string figureBox(const std::string& value, const std::string& what) {
    return "<div><b>" + value + "</b>" + what + "</div>";
}

// A cell with its column's title, which a card shows before it.
std::string cell(const std::string& label, const std::string& content, bool number = false) {
    return std::string(number ? "<td class=\"n\"" : "<td") +
           (label.empty() ? "" : " data-label=\"" + label + "\"") + ">" + content + "</td>";
}

// Titles are not escaped, which lets tasksTable put a soft hyphen entity in one of them.
std::string headingsRow(const std::vector<std::string>& titles) {
    std::string html = "<thead><tr>";
    for (const std::string& t : titles) html += "<th>" + t + "</th>";
    return html + "</tr></thead>";
}

std::string setSection(const ReportInput& in) {
    std::string html = "<div class=\"figures\">";
    html += figureBox(std::to_string(in.students.size()), "учеников");
    // The boxes from here on appear only when they have something to tell: more than one test, or
    // a count above zero.
    if (in.tests.size() > 1)
        html += figureBox(std::to_string(in.tests.size()), "тестов разной длины");
    if (in.set.duplicates > 0)
        html += figureBox(std::to_string(in.set.duplicates),
                          "блоков найдено повторно (учтены один раз)");
    if (in.set.damaged > 0)
        html += figureBox(std::to_string(in.set.damaged), "повреждённых блоков пропущено");
    return html + "</div>";
}

// The last boundary reached wins, so the boundaries must be in ascending order. With 3 from 5, 4
// from 8 and 5 from 10, a count of 8 passes the first two and gives 4; a count of 4 passes none
// and stays at 2.
int markFor(int correct, const std::vector<MarkBoundary>& boundaries) {
    int mark = 2;
    for (const MarkBoundary& b : boundaries)
        if (correct >= b.correct) mark = b.mark;
    return mark;
}

std::string boundariesNote(const TestStats& t) {
    if (t.boundaries.empty()) return {};
    std::string html = "<p class=\"note\">Границы отметок по блокам:";
    // Collects the pairs of neighbouring marks flagged as near; it is printed only if the error of
    // measurement is known.
    std::string near;
    for (size_t i = 0; i < t.boundaries.size(); ++i) {
        const MarkBoundary& b = t.boundaries[i];
        html += std::string(i == 0 ? " " : ", ") + "«" + std::to_string(b.mark) + "» от " +
                std::to_string(b.correct);
        // Reads the entry after this one, so nearNext must never be set on the last boundary.
        if (b.nearNext)
            near += std::string(near.empty() ? "" : "; ") + "«" + std::to_string(b.mark) + "» и «" +
                    std::to_string(t.boundaries[i + 1].mark) + "»";
    }
    html += " верных.";
    if (t.sem.known) {
        html += " Ошибка измерения ±" + fixed(t.sem, 2, Decimal::COMMA) + " верного ответа";
        html += near.empty() ? ": соседние границы дальше её друг от друга."
                             : ": ближе её друг к другу границы " + near + ".";
    }
    return html + "</p>";
}

// Draws three charts side by side: marks, correct answers and time. The first uses the test's own
// summary; the other two are counted here from the blocks.
std::string chartsOf(const TestFigures& f, const std::vector<StudentBlock>& students) {
    std::string html = "<div class=\"charts\">" + marksFigure(f.summary);
    std::vector<Bar> correct;
    // One column for each possible count, zero included, so a test of 20 tasks has 21. The column
    // takes the colour of the mark that count earns; its height is filled in below.
    for (int c = 0; c <= f.tasks; ++c)
        correct.push_back({std::to_string(c), 0, MARK_COLOURS[markFor(c, f.test.boundaries) - 2]});
    std::vector<int> seconds;
    for (const StudentBlock& st : students) {
        // The list holds the students of all tests, and a test is known by its number of tasks, so
        // the others are passed over.
        if (st.manyTask != f.tasks) continue;
        // The clamp keeps the index inside the columns even if a block claims more correct answers
        // than it has tasks.
        ++correct[size_t(std::clamp(st.correctCount, 0, f.tasks))].count;
        seconds.push_back(st.usedSeconds);
    }
    html += "<figure><figcaption>Верных ответов: учеников</figcaption>" +
            columnChart("Верных ответов", correct) + boundariesNote(f.test) + "</figure>";
    html += "<figure><figcaption>Затраченное время: учеников по интервалам секунд</figcaption>" +
            columnChart("Затраченное время", histogram(seconds, HISTOGRAM_BINS, SECONDS_COLOUR)) +
            "</figure></div>";
    return html;
}

// The labels and the figures run in parallel, and their order must match the headings that
// testTable writes. The first cell has no label because it names the row itself.
std::string momentsRow(const std::string& what, const Moments& m) {
    std::string html = "<tr>" + cell("", what);
    const char* labels[] = {"среднее", "медиана", "ст. отклонение", "асимметрия", "эксцесс"};
    const Figure* figures[] = {&m.mean, &m.median, &m.sd, &m.skewness, &m.kurtosis};
    for (size_t i = 0; i < 5; ++i)
        html += cell(labels[i], fixed(*figures[i], 2, Decimal::COMMA), true);
    return html + "</tr>";
}

std::string reliabilityText(const TestStats& t) {
    const Reliability& r = t.reliability;
    std::string html = "<p><b>Надёжность:</b> ";
    // With no pair of tasks to correlate there is no coefficient to explain, so the reason is
    // given and the error of measurement is left out.
    if (r.coefficient == Coefficient::STANDARDIZED && r.pairs == 0)
        return html + "не известна: ни одну пару задач не получили вместе хотя бы " +
               std::to_string(PAIR_STUDENTS_AT_LEAST) + " учеников (всего учеников " +
               std::to_string(r.students) + ").</p>";
    if (r.coefficient == Coefficient::KR20)
        html += "KR-20 " + fixed(r.value, 2, Decimal::COMMA) +
                " (все ученики получили одни и те "
                "же задачи; по " +
                std::to_string(r.students) + " ученикам)";
    else if (r.coefficient == Coefficient::STANDARDIZED)
        html += "стандартизованный коэффициент " + fixed(r.value, 2, Decimal::COMMA) +
                " (задачи выбирались случайно из большей библиотеки: средняя корреляция задач " +
                fixed(r.meanCorrelation, 2, Decimal::COMMA) + " на " + std::to_string(r.pairs) +
                " парах задач, каждую из которых получили не меньше " +
                std::to_string(PAIR_STUDENTS_AT_LEAST) + " учеников, приведённая к " +
                std::to_string(t.tasks) + " задачам теста; по " + std::to_string(r.students) +
                " ученикам)";
    // Follows either branch above, or stands alone after the heading when neither coefficient
    // applies.
    if (!r.value.known) html += " не известна: нет разброса";
    if (t.sem.known)
        html += ". <b>Ошибка измерения:</b> " + fixed(t.sem, 2, Decimal::COMMA) + " верного ответа";
    return html + ".</p>";
}

std::string testTable(const TestFigures& f) {
    return "<table class=\"cards\">" +
           headingsRow({"", "Среднее", "Медиана", "Ст. отклонение", "Асимметрия", "Эксцесс"}) +
           "<tbody>" + momentsRow("Верных ответов", f.test.correct) +
           momentsRow("Доля верных", f.test.share) + "</tbody></table>" + reliabilityText(f.test);
}

std::string classesTable(const std::vector<ClassFigures>& classes) {
    // A single class without a name gives nothing to compare, so the table is left out.
    if (classes.empty() || (classes.size() == 1 && classes[0].group.empty())) return {};
    std::string html = "<h3>Классы</h3><table class=\"cards classes\">" +
                       headingsRow({"Класс", "Учеников", "«5»", "«4»", "«3»", "«2»",
                                    "Средняя отметка", "Средняя доля верных", "Медиана, с"}) +
                       "<tbody>";
    for (const ClassFigures& c : classes) {
        html += "<tr>" + cell("Класс", c.group.empty() ? "без класса" : escaped(c.group)) +
                cell("Учеников", std::to_string(c.summary.students), true);
        // Runs downwards to match the headings, which start with 5; marks[0] holds the count for
        // mark 2.
        for (int mark = 5; mark >= 2; --mark)
            html += cell("«" + std::to_string(mark) + "»",
                         std::to_string(c.summary.marks[size_t(mark - 2)]), true);
        html += cell("Средняя отметка", fixed(c.summary.meanMark, 2, Decimal::COMMA), true) +
                cell("Средняя доля верных", fixed(c.share.mean, 2, Decimal::COMMA), true) +
                cell("Медиана, с", compact(c.summary.medianSeconds, Decimal::COMMA), true) +
                "</tr>";
    }
    return html + "</tbody></table>";
}

// Draws one bar for the right answer, one for each wrong frame that was chosen, and one for
// timeouts.
std::string frameChart(const TaskStats& t, const TaskLook* look) {
    std::vector<Bar> bars;
    std::string right = "верно";
    // The right frame can be named only when the task's look is at hand and says which it is;
    // otherwise the bar keeps the plain word.
    if (look != nullptr && look->correctFrame >= 0)
        right = frameName(look, look->correctFrame) + " ✓";
    // Added even when the count is 0, so the right answer is always the first bar, while wrong
    // frames and timeouts need at least one student.
    bars.push_back({right, t.correct, RIGHT_COLOUR});
    for (int k = 0; k < library::MAX_FRAMES; ++k)
        if (t.wrongFrames[size_t(k)] > 0)
            bars.push_back({frameName(look, k), t.wrongFrames[size_t(k)], WRONG_COLOUR});
    if (t.timeouts > 0) bars.push_back({"время", t.timeouts, TIMEOUT_COLOUR});
    return rowChart("Выбор рамок в задаче " + std::to_string(t.taskIndex), bars);
}

// Cuts the comma-separated words of flagWords into one badge each: "a, b" becomes two badges. This
// needs words that hold no ", " themselves.
std::string flagBadges(uint8_t flags) {
    std::string html;
    std::string words = flagWords(Language::RUSSIAN, flags);
    // The few-data flag greys every badge of the task, not just its own.
    const bool few = (flags & FLAG_FEW_DATA) != 0;
    while (!words.empty()) {
        const size_t comma = words.find(", ");
        html += std::string(few ? "<span class=\"flag few\">" : "<span class=\"flag\">") +
                escaped(words.substr(0, comma)) + "</span>";
        // Skips the comma and the blank. After the last word there is no comma, and emptying the
        // string ends the loop.
        words = comma == std::string::npos ? "" : words.substr(comma + 2);
    }
    return html;
}

// The small picture opens the full-size one in its place, with no script.
std::string taskPicture(const TaskLook& look, int taskIndex) {
    const std::string alt = "Задача " + std::to_string(taskIndex);
    // Without the small picture nothing is shown, even if a full-size one is present.
    if (look.pictureUri.empty()) return {};
    // With no full-size picture there is nothing to open, so the small one stands alone.
    if (look.fullPictureUri.empty())
        return "<img src=\"" + look.pictureUri + "\" alt=\"" + alt + "\">";
    // The style hides the small picture while the element is open, so the two are not shown
    // together.
    return "<details class=\"zoom\"><summary><img src=\"" + look.pictureUri + "\" alt=\"" + alt +
           "\" title=\"Открыть в полный размер\"></summary><img class=\"full\" src=\"" +
           look.fullPictureUri + "\" alt=\"" + alt + " в полный размер\"></details>";
}

std::string taskRow(const TaskStats& t, const std::map<int, TaskLook>& looks) {
    const auto found = looks.find(t.taskIndex);
    // Stays null for a task that has no look; the name, the picture and the frame texts are then
    // left out.
    const TaskLook* look = found == looks.end() ? nullptr : &found->second;
    std::string task = "<b>" + std::to_string(t.taskIndex) + "</b>";
    if (look != nullptr && !look->name.empty()) task += " " + escaped(look->name);
    if (t.flags != 0) task += "<div>" + flagBadges(t.flags) + "</div>";
    if (look != nullptr) task += taskPicture(*look, t.taskIndex);
    // The median with the quartiles in brackets, as the column's heading says.
    const std::string seconds = compact(t.seconds.median, Decimal::COMMA) + " (" +
                                compact(t.seconds.lower, Decimal::COMMA) + "–" +
                                compact(t.seconds.upper, Decimal::COMMA) + ")";
    // The first and last cells are written by hand because they need the classes task and frames,
    // which take the full width of a card.
    std::string html = "<tr><td class=\"task\">" + task + "</td>" +
                       cell("Дано", std::to_string(t.put), true) +
                       cell("p", fixed(t.p, 2, Decimal::COMMA), true) +
                       cell("СО", fixed(t.sd, 2, Decimal::COMMA), true) +
                       cell("D", fixed(t.discrimination, 2, Decimal::COMMA), true) +
                       cell("r", fixed(t.correlation, 2, Decimal::COMMA), true) +
                       cell("ЭД", fixed(t.efficiency, 2, Decimal::COMMA), true);
    // Tests the whole map and not this task's look, as tasksTable does for the heading; a test per
    // task would shift the columns of some rows.
    if (!looks.empty())
        html += cell("Угадывание", fixed(guessScore(looks, t.taskIndex), 2, Decimal::COMMA), true);
    // The share is a fraction: 3 timeouts with a share of 0.25 read "3 (25 %)".
    return html +
           cell("Время вышло",
                std::to_string(t.timeouts) + " (" + fixed(100 * t.timeoutShare, 0, Decimal::COMMA) +
                    " %)",
                true) +
           cell("Секунды", seconds, true) + "<td class=\"frames\">" + frameChart(t, look) +
           "</td></tr>";
}

std::string tasksTable(const TestFigures& f, const std::map<int, TaskLook>& looks) {
    // The titles must stay in the order in which taskRow writes its cells.
    std::vector<std::string> titles = {"Задача и замечания", "Дано", "p", "СО", "D", "r", "ЭД"};
    // The soft hyphen lets the long word break in a narrow column.
    if (!looks.empty()) titles.push_back("Угады&shy;вание");
    for (const char* t : {"Время вышло", "Секунды: медиана (квартили)", "Выбор рамок"})
        titles.push_back(t);
    std::string html = "<h3>Задачи</h3><p class=\"legend\">" + legendText() +
                       "</p><div class=\"scroll\"><table class=\"cards tasks\">" +
                       headingsRow(titles) + "<tbody>";
    for (const TaskStats& t : f.taskStats) html += taskRow(t, looks);
    return html + "</tbody></table></div>";
}

std::string testSection(const TestFigures& f, const ReportInput& in) {
    std::string html = "<section><h2>Тест из " + std::to_string(f.tasks) + " задач</h2>";
    html += "<div class=\"figures\">" + figureBox(std::to_string(f.summary.students), "учеников") +
            figureBox(fixed(f.summary.meanMark, 2, Decimal::COMMA), "средняя отметка") +
            figureBox(compact(f.summary.medianSeconds, Decimal::COMMA) + " с",
                      "медиана затраченного времени") +
            figureBox(std::to_string(f.taskStats.size()), "разных задач") + "</div>";
    // chartsOf is given all the students and picks out this test's; the tables work from the
    // figures in f alone.
    html +=
        chartsOf(f, in.students) + testTable(f) + classesTable(f.classes) + tasksTable(f, in.looks);
    return html + "</section>\n";
}

// Lists the cells in the order the block holds them, for example "12: Ok · 7: 2 · 30: время". A
// timeout gets the Russian word here instead of the one answerText has for the data tables.
std::string answers(const StudentBlock& s) {
    std::string out;
    for (const TaskCell& c : s.cells) {
        if (!out.empty()) out += " · ";
        out += std::to_string(c.taskIndex) + ": ";
        out += c.answer == Answer::TIMEOUT ? "время" : answerText(c);
    }
    return out;
}

// The name is shown without its class, which the heading of the table already gives. Its cell has
// no label, so on a card it stands as the title.
std::string studentRow(const StudentBlock& s) {
    return "<tr><td>" + escaped(splitName(s.name).name) + "</td>" +
           cell("№", std::to_string(s.personalNumber), true) +
           cell("Отметка", std::to_string(s.mark), true) +
           cell("Верно", std::to_string(s.correctCount) + " из " + std::to_string(s.manyTask),
                true) +
           cell("Секунд", std::to_string(s.usedSeconds), true) +
           cell("Дата", dottedDate(s.date), true) +
           "<td class=\"wide\" data-label=\"Задача: ответ\">" + answers(s) + "</td></tr>";
}

// A table per class, folded for many students.
std::string studentsSection(const ReportInput& in) {
    std::string html = "<h2>Ученики</h2>";
    // Exactly 3000 students still get their tables; one more leaves only this message.
    if (in.students.size() > STUDENT_ROWS_AT_MOST)
        return html + "<p>Учеников " + std::to_string(in.students.size()) + ", больше " +
               std::to_string(STUDENT_ROWS_AT_MOST) +
               ": их таблица — в выводах CSV и XLSX (quizres --csv, --xlsx), а на этой странице "
               "её нет, чтобы страница открывалась быстро. Выберите класс (--group) или даты "
               "(--from, --to), чтобы увидеть учеников здесь.</p>";
    // The map sorts the classes by the bytes of their names: the empty name comes first, and "10"
    // comes before "9". The pointers lead into in.students, which outlives them.
    std::map<std::string, std::vector<const StudentBlock*>> byClass;
    // The students are sorted before they are shared out, so each class keeps the order of byName.
    for (const StudentBlock* s : byName(in.students)) byClass[classOf(*s)].push_back(s);
    for (const auto& [group, members] : byClass) {
        // The limit is on all students together, so the classes open or fold as one.
        html +=
            std::string(in.students.size() <= STUDENT_ROWS_OPEN_AT_MOST
                            ? "<details class=\"class\" open>"
                            : "<details class=\"class\">") +
            "<summary>" + (group.empty() ? "Без класса" : "Класс " + escaped(group)) + " — " +
            std::to_string(members.size()) +
            " учеников</summary><div class=\"scroll\"><table class=\"cards students\">" +
            headingsRow({"Ученик", "№", "Отметка", "Верно", "Секунд", "Дата", "Задача: ответ"}) +
            "<tbody>";
        for (const StudentBlock* s : members) html += studentRow(*s);
        html += "</tbody></table></div></details>\n";
    }
    return html;
}

// A byte string that sorts as the Russian alphabet: Latin letters first, then
// а б в г д е ё ж ... я, capitals as small letters; other characters before letters.
std::string nameKey(const std::string& cp866) {
    std::string key;
    for (char ch : cp866) {
        const auto b = static_cast<uint8_t>(ch);
        // Stays -1 for a byte that is not a Russian letter. CP866 keeps the small letters in two
        // runs, а-п from 0xA0 and р-я from 0xE0, so the second run continues at 16.
        int rank = -1;  // position in а..я with ё after е
        if (b >= 0x80 && b <= 0x9F)
            rank = b - 0x80;
        else if (b >= 0xA0 && b <= 0xAF)
            rank = b - 0xA0;
        else if (b >= 0xE0 && b <= 0xEF)
            rank = b - 0xE0 + 16;
        // Everything from ж on moves up by one: Ж is 0x86, so its rank 6 becomes 7, while е stays
        // at 5 and я ends at 32.
        if (rank >= 6) ++rank;  // room for ё
        if (b == 0xF0 || b == 0xF1) rank = 6;
        // The letters take the bytes 0xC0 to 0xE0. std::string compares bytes as unsigned, so they
        // come after the Latin ones.
        if (rank >= 0)
            key += static_cast<char>(0xC0 + rank);
        else if (b >= 'A' && b <= 'Z')
            key += static_cast<char>(b - 'A' + 'a');
        else
            key += static_cast<char>(b < 0x80 ? b : 0x7F);
    }
    return key;
}

}  // namespace

std::string marksFigure(const ClassSummary& summary) {
    std::vector<Bar> marks;
    // A mark that nobody got still has its column, so the chart keeps its four places.
    for (int mark = 2; mark <= 5; ++mark)
        marks.push_back({"«" + std::to_string(mark) + "»", summary.marks[size_t(mark - 2)],
                         MARK_COLOURS[mark - 2]});
    return "<figure><figcaption>Отметки</figcaption>" + columnChart("Отметки", marks) + "</figure>";
}

std::string dottedDate(const BlockDate& d) {
    // Ten characters and the closing zero fit with room to spare; snprintf would cut a longer
    // result short and not run over.
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

// A frame's bar is named by the text line inside the frame, else by its number.
std::string frameName(const TaskLook* look, int frame) {
    // The cast turns a negative frame into a huge index, which fails the size test and falls
    // through to the number.
    if (look != nullptr && size_t(frame) < look->frameTexts.size() &&
        !look->frameTexts[size_t(frame)].empty())
        return "«" + look->frameTexts[size_t(frame)] + "»";
    return "рамка " + std::to_string(frame);
}

std::vector<const StudentBlock*> byName(const std::vector<StudentBlock>& students) {
    std::vector<std::pair<std::string, const StudentBlock*>> keyed;
    // The key is worked out once per student, as the sort compares each many times. The pointers
    // lead into students, which must stay alive and unchanged while the result is in use.
    for (const StudentBlock& s : students) keyed.emplace_back(nameKey(s.name), &s);
    // Blocks of one name and number (a test taken twice) by their contents, so that the
    // order the files were read in changes nothing.
    const auto cellBefore = [](const TaskCell& a, const TaskCell& b) {
        return std::tie(a.taskIndex, a.answer, a.frame, a.seconds) <
               std::tie(b.taskIndex, b.answer, b.frame, b.seconds);
    };
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        const StudentBlock &x = *a.second, &y = *b.second;
        // std::tie holds references, here to the stored key and to the block, and both outlive the
        // comparison. The name comes last because names that differ only in capitals share a key.
        const auto head = [](const std::string& key, const StudentBlock& s) {
            return std::tie(key, s.personalNumber, s.date.year, s.date.month, s.date.day,
                            s.usedSeconds, s.correctCount, s.mark, s.name);
        };
        // The cells are compared only when everything in the head is equal.
        if (head(a.first, x) != head(b.first, y)) return head(a.first, x) < head(b.first, y);
        return std::lexicographical_compare(x.cells.begin(), x.cells.end(), y.cells.begin(),
                                            y.cells.end(), cellBefore);
    });
    std::vector<const StudentBlock*> out;
    for (const auto& [key, s] : keyed) out.push_back(s);
    return out;
}

// Needs at least one student, since dateSpan reads the first and last dates. The tests appear in
// the order in.tests gives them.
std::string htmlReport(const ReportInput& in) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Результаты теста</title><style>" +
        style() + "</style></head><body>\n";
    html += "<h1>Результаты теста</h1><p class=\"meta\">" + dateSpan(in.students) + "</p>\n";
    html += setSection(in) + "\n";
    for (const TestFigures& test : in.tests) html += testSection(test, in);
    return html + studentsSection(in) + "</body></html>\n";
}

}  // namespace results
