/*
 * Assembles the page by joining strings: htmlReport lays out the head, the date span and three
 * sections, each returned by its helper as a finished fragment. The statistics come ready in
 * ReportInput; the histogram, the date span and the order of the students are worked out here.
 * Names, groups and flag words pass through escaped() on their way into the markup. There must be
 * at least one student, since dateSpan reads the earliest and latest block without a test.
 */
#include "results/html_report.h"

#include <algorithm>
#include <cstdio>

#include "results/csv_table.h"
#include "results/name_parts.h"
#include "results/number_text.h"
#include "results/summary_text.h"
#include "results/svg_charts.h"

namespace results {

namespace {

// Indexed by mark - 2, so the first colour is for mark 2 and the last for mark 5.
constexpr const char* MARK_COLOURS[4] = {"#c62828", "#ef6c00", "#9e9d24", "#2e7d32"};
constexpr const char* SECONDS_COLOUR = "#1565c0";
constexpr const char* RIGHT_COLOUR = "#2e7d32";
constexpr const char* WRONG_COLOUR = "#c62828";
constexpr const char* TIMEOUT_COLOUR = "#f9a825";
constexpr int HISTOGRAM_BINS = 10;

// The class names here are the ones the helpers below write into the tags, so a rename must be
// made in both places. The print part keeps table rows and figures from being split between pages,
// and asks the browser to print background colours, which it may otherwise drop.
constexpr const char* STYLE = R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:0 auto;padding:0 1rem 2rem;max-width:64rem;color:#222;line-height:1.35}
h1{font-size:1.6rem;margin:1rem 0 .2rem}h2{font-size:1.25rem;margin:1.6rem 0 .5rem;border-bottom:2px solid #1565c0}
.meta{color:#555;margin:0 0 1rem}
.figures{display:flex;flex-wrap:wrap;gap:.6rem 2rem;margin:.5rem 0 1rem}.figures div{font-size:.95rem}.figures b{font-size:1.5rem;display:block}
.charts{display:flex;flex-wrap:wrap;gap:1rem 2rem}figure{margin:0;flex:1 1 16rem;max-width:26rem}figcaption{font-weight:bold;margin-bottom:.3rem}
svg{width:100%;height:auto;font-size:11px}svg text{fill:#222}
.scroll{overflow-x:auto}table{border-collapse:collapse;width:100%;font-size:.9rem}
th,td{border:1px solid #bbb;padding:.25rem .4rem;vertical-align:top;text-align:left}th{background:#e3ecf7}
td.n{text-align:right;white-space:nowrap}td.frames{min-width:11rem}td.frames svg{max-width:14rem}
.task img{display:block;width:10rem;max-width:100%;image-rendering:pixelated;border:1px solid #999;margin-top:.2rem}
.flag{display:inline-block;background:#fdecea;color:#b71c1c;border:1px solid #e57373;border-radius:.3rem;padding:0 .3rem;margin:0 .2rem .2rem 0;font-size:.8rem;white-space:nowrap}
.legend{font-size:.85rem;color:#444}
@media print{@page{size:A4;margin:12mm}body{max-width:none;padding:0;font-size:9.5pt}.scroll{overflow:visible}
tr,figure{break-inside:avoid}h2{break-after:avoid}th{background:#e3ecf7;-webkit-print-color-adjust:exact;print-color-adjust:exact}
svg,.flag{-webkit-print-color-adjust:exact;print-color-adjust:exact}}
)";

// The limits are written out as text, while flagsOf in item_analysis.cpp takes them from
// constants: when a constant changes, this text must follow. It goes into the page unescaped,
// hence the &lt; and &gt; in it.
constexpr const char* LEGEND =
    "p — доля верных ответов; D — доля верных у верхних 27 % учеников (по доле верных "
    "ответов на все их задачи) минус доля верных у нижних 27 %; r — поправленная "
    "точечно-бисериальная корреляция ответа с долей верных ответов на остальные задачи. "
    "Замечания: «трудная» при p &lt; 0,2, «лёгкая» при p &gt; 0,9, «слабое D» при "
    "D &lt; 0,2, «r&lt;0» при отрицательной корреляции, «рамка» — неверную рамку выбирали "
    "чаще верной. Рамки нумеруются с 0, как в блоках результатов.";

std::string dottedDate(const BlockDate& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
    return text;
}

std::string dateSpan(const std::vector<StudentBlock>& students) {
    // Compares year, then month, then day, so 31.12.2023 comes before 01.01.2024. The dotted texts
    // themselves would sort by day first.
    const auto order = [](const StudentBlock& a, const StudentBlock& b) {
        return std::tie(a.date.year, a.date.month, a.date.day) <
               std::tie(b.date.year, b.date.month, b.date.day);
    };
    const auto [first, last] = std::minmax_element(students.begin(), students.end(), order);
    const std::string from = dottedDate(first->date), to = dottedDate(last->date);
    // A class tested on one day gets a single date instead of a span.
    return from == to ? from : from + " – " + to;
}

std::string figureBox(const std::string& value, const std::string& what) {
    return "<div><b>" + value + "</b>" + what + "</div>";
}

// Puts the number boxes first and the two charts after them. The boxes for duplicates and damaged
// blocks appear only when there are some.
std::string summarySection(const ReportInput& in) {
    const ClassSummary& s = in.summary;
    std::string html = "<div class=\"figures\">";
    html += figureBox(std::to_string(s.students), "учеников");
    html += figureBox(fixed(s.meanMark, 2, Decimal::COMMA), "средняя отметка");
    html +=
        figureBox(compact(s.medianSeconds, Decimal::COMMA) + " с", "медиана затраченного времени");
    html += figureBox(std::to_string(in.tasks.size()), "разных задач");
    if (in.set.duplicates > 0)
        html += figureBox(std::to_string(in.set.duplicates),
                          "блоков найдено повторно (учтены один раз)");
    if (in.set.damaged > 0)
        html += figureBox(std::to_string(in.set.damaged), "повреждённых блоков пропущено");
    html += "</div><div class=\"charts\">";
    std::vector<Bar> marks;
    // Marks run from 2 to 5 and the counts from slot 0, so mark 4 takes slot 2 and the third
    // colour. A mark that nobody got still has its column.
    for (int mark = 2; mark <= 5; ++mark)
        marks.push_back(
            {"«" + std::to_string(mark) + "»", s.marks[size_t(mark - 2)], MARK_COLOURS[mark - 2]});
    html +=
        "<figure><figcaption>Отметки</figcaption>" + columnChart("Отметки", marks) + "</figure>";
    std::vector<int> seconds;
    for (const StudentBlock& st : in.set.students) seconds.push_back(st.usedSeconds);
    html += "<figure><figcaption>Затраченное время: учеников по интервалам секунд</figcaption>" +
            columnChart("Затраченное время", histogram(seconds, HISTOGRAM_BINS, SECONDS_COLOUR)) +
            "</figure></div>";
    return html;
}

// One bar for the right answers, one for each wrong frame that somebody chose, and one for
// timeouts if there were any. With 12 right, 5 on frame 2 and 1 timeout the chart has three bars.
// The first bar is kept even at zero, so the reader sees that nobody was right.
std::string frameChart(const TaskStats& t, const TaskLook* look) {
    std::vector<Bar> bars;
    std::string right = "верно";
    // The statistics count right answers without their frame, so its number can come only from the
    // task library. Without it the bar just says that the answer was right.
    if (look != nullptr && look->correctFrame >= 0)
        right = "рамка " + std::to_string(look->correctFrame) + " ✓";
    bars.push_back({right, t.correct, RIGHT_COLOUR});
    for (int k = 0; k < library::MAX_FRAMES; ++k)
        if (t.wrongFrames[size_t(k)] > 0)
            bars.push_back({"рамка " + std::to_string(k), t.wrongFrames[size_t(k)], WRONG_COLOUR});
    if (t.timeouts > 0) bars.push_back({"время", t.timeouts, TIMEOUT_COLOUR});
    return rowChart("Выбор рамок в задаче " + std::to_string(t.taskIndex), bars);
}

// Cuts the list from flagWords at each comma and space and wraps every piece in its own badge. A
// flag's wording must therefore hold no comma followed by a space, or it would become two badges.
std::string flagBadges(uint8_t flags) {
    std::string html;
    std::string words = flagWords(Language::RUSSIAN, flags);
    while (!words.empty()) {
        const size_t comma = words.find(", ");
        html += "<span class=\"flag\">" + escaped(words.substr(0, comma)) + "</span>";
        // The last piece has no comma after it; emptying words ends the loop.
        words = comma == std::string::npos ? "" : words.substr(comma + 2);
    }
    return html;
}

// Puts content in as it stands, because some callers pass ready markup such as badges. Text from
// the results must be escaped before the call.
std::string cell(const std::string& content, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + content + "</td>";
}

std::string taskRow(const TaskStats& t, const std::map<int, TaskLook>& looks) {
    // find rather than [], as the map is const and may lack the task. The row is then written with
    // the index alone.
    const auto found = looks.find(t.taskIndex);
    const TaskLook* look = found == looks.end() ? nullptr : &found->second;
    std::string task = "<b>" + std::to_string(t.taskIndex) + "</b>";
    if (look != nullptr) {
        if (!look->name.empty()) task += " " + escaped(look->name);
        if (!look->pictureUri.empty())
            task += "<img src=\"" + look->pictureUri + "\" alt=\"Задача " +
                    std::to_string(t.taskIndex) + "\">";
    }
    // Written as median (lower–upper), for example 12 (8–20). Timed-out answers are not in these
    // figures, because tally leaves their seconds out.
    const std::string seconds = compact(t.seconds.median, Decimal::COMMA) + " (" +
                                compact(t.seconds.lower, Decimal::COMMA) + "–" +
                                compact(t.seconds.upper, Decimal::COMMA) + ")";
    // The nine cells follow the order of the titles in tasksSection; a column added here needs its
    // title there. Timeouts show count and share, so 3 of 12 reads 3 (25 %).
    return "<tr>" + std::string("<td class=\"task\">") + task + "</td>" +
           cell(std::to_string(t.put), true) + cell(fixed(t.p, 2, Decimal::COMMA), true) +
           cell(fixed(t.discrimination, 2, Decimal::COMMA), true) +
           cell(fixed(t.correlation, 2, Decimal::COMMA), true) +
           cell(std::to_string(t.timeouts) + " (" + fixed(100 * t.timeoutShare, 0, Decimal::COMMA) +
                    " %)",
                true) +
           cell(seconds, true) + "<td class=\"frames\">" + frameChart(t, look) + "</td>" +
           cell(flagBadges(t.flags)) + "</tr>";
}

std::string tasksSection(const ReportInput& in) {
    std::string html = "<h2>Задачи</h2><p class=\"legend\">" + std::string(LEGEND) + "</p>";
    html +=
        "<div class=\"scroll\"><table class=\"tasks\"><thead><tr><th>Задача</th><th>Дано</th>"
        "<th>p</th><th>D</th><th>r</th><th>Время вышло</th><th>Секунды: медиана "
        "(квартили)</th><th>Выбор рамок</th><th>Замечания</th></tr></thead><tbody>";
    // Rows keep the order of in.tasks, which analyseTasks gives by rising task index.
    for (const TaskStats& t : in.tasks) html += taskRow(t, in.looks);
    return html + "</tbody></table></div>";
}

// Lists the cells in test order, such as 14: Ok · 27: 2 · 31: время. Timeouts get the Russian word
// here, since answerText gives the English one used in the CSV table.
std::string answers(const StudentBlock& s) {
    std::string out;
    for (const TaskCell& c : s.cells) {
        if (!out.empty()) out += " · ";
        out += std::to_string(c.taskIndex) + ": ";
        out += c.answer == Answer::TIMEOUT ? "время" : answerText(c);
    }
    return out;
}

std::string studentsSection(const ReportInput& in) {
    std::string html =
        "<h2>Ученики</h2><div class=\"scroll\"><table class=\"students\"><thead><tr><th>Ученик</th>"
        "<th>Группа</th><th>№</th><th>Отметка</th><th>Верно</th><th>Секунд</th><th>Дата</th>"
        "<th>Задача: ответ</th></tr></thead><tbody>";
    // The pointers lead into in.set.students, which must stay unchanged during the loop.
    for (const StudentBlock* s : byName(in.set.students)) {
        const NameParts parts = splitName(s->name);
        html += "<tr>" + cell(escaped(parts.name)) + cell(escaped(parts.group)) +
                cell(std::to_string(s->personalNumber), true) +
                cell(std::to_string(s->mark), true) +
                cell(std::to_string(s->correctCount) + " из " + std::to_string(s->manyTask), true) +
                cell(std::to_string(s->usedSeconds), true) + cell(dottedDate(s->date), true) +
                cell(answers(*s)) + "</tr>";
    }
    return html + "</tbody></table></div>";
}

// A byte string that sorts as the Russian alphabet: Latin letters first, then
// а б в г д е ё ж ... я, capitals as small letters; other characters before letters.
std::string nameKey(const std::string& cp866) {
    std::string key;
    for (char ch : cp866) {
        // char may be signed, and then bytes from 0x80 up would be negative and fail the range
        // tests below.
        const auto b = static_cast<uint8_t>(ch);
        // In CP866 the capitals lie together at 0x80–0x9F, but the small letters are split: а–п at
        // 0xA0 and р–я at 0xE0, hence the 16 added for the second part. Both cases of a letter get
        // the same rank.
        int rank = -1;  // position in а..я with ё after е
        if (b >= 0x80 && b <= 0x9F)
            rank = b - 0x80;
        else if (b >= 0xA0 && b <= 0xAF)
            rank = b - 0xA0;
        else if (b >= 0xE0 && b <= 0xEF)
            rank = b - 0xE0 + 16;
        // е has rank 5 and keeps it, while ж moves from 6 to 7 and я from 31 to 32. That frees 6
        // for ё, whose two bytes lie outside the alphabet's ranges.
        if (rank >= 6) ++rank;  // room for ё
        if (b == 0xF0 || b == 0xF1) rank = 6;
        // Ranks 0 to 32 become bytes 0xC0 to 0xE0. std::string compares bytes as unsigned, so
        // these sort after all ASCII. Other bytes of the upper half share 0x7F, just below them.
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

// Works out each key once, not at every comparison, then drops the keys and returns the pointers.
// They stay valid only while the caller's vector lives and is not changed.
std::vector<const StudentBlock*> byName(const std::vector<StudentBlock>& students) {
    std::vector<std::pair<std::string, const StudentBlock*>> keyed;
    for (const StudentBlock& s : students) keyed.emplace_back(nameKey(s.name), &s);
    // Students equal in both name and number keep their reading order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second->personalNumber) <
               std::tie(b.first, b.second->personalNumber);
    });
    std::vector<const StudentBlock*> out;
    for (const auto& [key, s] : keyed) out.push_back(s);
    return out;
}

std::string htmlReport(const ReportInput& in) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Результаты теста</title><style>" +
        std::string(STYLE) + "</style></head><body>\n";
    html += "<h1>Результаты теста</h1><p class=\"meta\">" + dateSpan(in.set.students) + "</p>\n";
    html += summarySection(in) + "\n" + tasksSection(in) + "\n" + studentsSection(in) + "\n";
    return html + "</body></html>\n";
}

}  // namespace results
