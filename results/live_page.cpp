/*
 * Puts the page together as one string from three sections, each of which replaces its table with
 * a sentence when it has nothing to list. The first comes from the journals' records, the other
 * two from the same finished blocks, once by student and once by test. Names are turned into UTF-8
 * and escaped before they reach a cell, since the cells take their text as ready HTML.
 */
#include "results/live_page.h"

#include <cstring>

#include "platform/charset/cp866.h"
#include "results/html_report.h"
#include "results/number_text.h"
#include "results/svg_charts.h"
#include "results/test_sections.h"

namespace results {

namespace {

// The class names here must agree with those written by the row and section functions below; a
// name changed on one side only loses its look without any error.
std::string style() {
    return R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:0 auto;padding:0 1rem 2rem;max-width:64rem;color:#222;line-height:1.35}
h1{font-size:1.5rem;margin:1rem 0 .2rem}h2{font-size:1.25rem;margin:1.6rem 0 .5rem;border-bottom:3px solid #1565c0}
.meta{color:#555;margin:0 0 1rem}
table{border-collapse:collapse;width:100%}th,td{padding:.25rem .5rem;border-bottom:1px solid #ddd;text-align:left;vertical-align:top}
th{background:#e3f2fd;font-size:.9rem}td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}
tr.silent td{background:#ffebee;color:#b71c1c}tr.waiting td{color:#777}
.right{color:#2e7d32;font-weight:bold}.wrong{color:#c62828;font-weight:bold}.timeout{color:#ef6c00}.given{color:#1565c0}
.answers span{margin-right:.15rem}
.scroll{overflow-x:auto}@media (max-width:30rem){body{padding:0 .4rem 1rem}th,td{padding:.2rem .25rem;font-size:.85rem}}
figure{margin:.5rem 0;max-width:22rem}figcaption{font-weight:bold}svg{width:100%;height:auto}
)";
}

// Minutes are not split into hours: 83 seconds give "1:23" and 3725 give "62:05".
std::string clock(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The length is bounded by the field's size, so a name that fills the field with no terminating
// zero is not read past its end. Escaping comes last, on the UTF-8 text.
std::string nameOf(const char* cp866, size_t size) {
    return escaped(platform::charset::toUtf8(cp866, strnlen(cp866, size)));
}

// The text goes in as it is, so whatever comes from a file must be escaped by the caller. With
// number set the cell gets the class that aligns it to the right.
std::string cell(const std::string& text, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + text + "</td>";
}

// With the verdicts hidden, right, wrong and timed-out answers all get the same dot, so the row
// tells only how many there were. Otherwise any outcome but correct and timeout is shown as wrong.
std::string answerMark(const library::ChoiceEntry& entry, bool verdictsShown) {
    if (!verdictsShown) return "<span class=\"given\" title=\"ответ дан\">●</span>";
    if (entry.outcome == library::OUTCOME_CORRECT)
        return "<span class=\"right\" title=\"верно\">✓</span>";
    if (entry.outcome == library::OUTCOME_TIMEOUT)
        return "<span class=\"timeout\" title=\"время вышло\">⌛</span>";
    return "<span class=\"wrong\" title=\"неверно\">✗</span>";
}

std::string pcRow(const LivePc& pc) {
    const library::JournalRecord& r = pc.record;
    const std::string name = "<td>" + escaped(pc.name) + "</td>";
    // A waiting PC returns before the student and the times of its record are looked at. The one
    // cell spans five columns, which with the name makes the six of the table's head.
    if (r.state == library::JournalState::WAITING)
        return "<tr class=\"waiting\">" + name + "<td colspan=\"5\">ждёт ученика</td></tr>";
    std::string answers;
    for (int p = 0; p < r.answered; ++p) answers += answerMark(r.entries[p], pc.verdictsShown);
    const std::string student = cell(nameOf(r.student.studentName, sizeof r.student.studentName));
    // With 4 of 30 answered the cell says 5 of 30, the task now open. After the last answer that
    // count would give 31, so a phrase takes its place and the time left on the task stays blank.
    const bool done = r.answered == r.manyTask;
    const std::string task =
        done ? "все ответы даны"
             : std::to_string(r.answered + 1) + " из " + std::to_string(r.manyTask);
    const std::string taskLeft = done ? "" : clock(r.taskTime - r.taskSeconds);
    // The open task's seconds are taken off besides the used ones: 1800 in all, 600 used and 15 on
    // this task leave 1185, shown as "19:45".
    const std::string allLeft = clock(r.totalTime - r.usedSeconds - r.taskSeconds);
    // A silent PC loses only its task text to the notice; the times and answers stay as its last
    // record had them.
    return std::string(pc.silent ? "<tr class=\"silent\">" : "<tr>") + name + student +
           cell(pc.silent ? "нет связи" : task) + cell(taskLeft, true) + cell(allLeft, true) +
           "<td class=\"answers\">" + answers + "</td></tr>";
}

std::string pcsSection(const LiveClassroom& room) {
    std::string html = "<h2>Компьютеры</h2>";
    if (room.pcs.empty()) return html + "<p>Ни один компьютер не ведёт тест.</p>";
    html +=
        "<div class=\"scroll\"><table class=\"pcs\"><thead><tr><th>ПК</th><th>Ученик</th>"
        "<th>Задача</th><th class=\"n\">Осталось на задачу</th><th class=\"n\">Осталось "
        "всего</th><th>Ответы</th></tr>"
        "</thead><tbody>";
    for (const LivePc& pc : room.pcs) html += pcRow(pc);
    return html + "</tbody></table></div>";
}

std::string finishedSection(const LiveClassroom& room) {
    std::string html = "<h2>Закончили сегодня</h2>";
    if (room.finished.empty()) return html + "<p>Пока никто.</p>";
    html +=
        "<table class=\"finished\"><thead><tr><th>Ученик</th><th class=\"n\">Отметка</th><th "
        "class=\"n\">Верно</th>"
        "<th class=\"n\">Время</th></tr></thead><tbody>";
    // The rows keep the order of room.finished, so the sorting belongs to whoever fills it.
    for (const StudentBlock& s : room.finished)
        html += "<tr>" + cell(nameOf(s.name.data(), s.name.size())) +
                cell(std::to_string(s.mark), true) +
                cell(std::to_string(s.correctCount) + " из " + std::to_string(s.manyTask), true) +
                cell(clock(s.usedSeconds), true) + "</tr>";
    return html + "</tbody></table>";
}

std::string classSection(const LiveClassroom& room) {
    std::string html = "<h2>Класс сегодня</h2>";
    if (room.finished.empty()) return html + "<p>Результатов ещё нет.</p>";
    // Each section gets a heading, a marks chart and a task table of its own, so shares correct
    // are not mixed between sections.
    for (const TestSection& section : sectionsOf(room.finished)) {
        const TestFigures figures = figuresOf(section);
        html +=
            "<h3>Тест из " + std::to_string(figures.tasks) + " задач: учеников " +
            std::to_string(figures.summary.students) + ", средняя отметка " +
            fixed(figures.summary.meanMark, 2, Decimal::COMMA) + "</h3>" +
            marksFigure(figures.summary) +
            "<table class=\"tasks\"><thead><tr><th class=\"n\">Задача</th><th class=\"n\">Дано</th>"
            "<th class=\"n\">Доля верных (p)</th></tr></thead><tbody>";
        // Only tasks that were put have an entry, so the numbers in the first column may have
        // gaps.
        for (const TaskStats& t : figures.taskStats)
            html += "<tr>" + cell(std::to_string(t.taskIndex), true) +
                    cell(std::to_string(t.put), true) + cell(fixed(t.p, 2, Decimal::COMMA), true) +
                    "</tr>";
        html += "</tbody></table>";
    }
    return html;
}

}  // namespace

// shownAt is put in unescaped and must be plain text such as a time of day. The refresh tag makes
// the browser load the page again, so no script is needed.
std::string livePage(const LiveClassroom& room, const std::string& shownAt) {
    return "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<meta http-equiv=\"refresh\" content=\"" +
           std::to_string(LIVE_RELOAD_SECONDS) + "\"><title>Класс сейчас</title><style>" + style() +
           "</style></head><body>\n<h1>Класс сейчас</h1><p class=\"meta\">на " + shownAt +
           "</p>\n" + pcsSection(room) + "\n" + finishedSection(room) + "\n" + classSection(room) +
           "\n</body></html>\n";
}

}  // namespace results
