/*
 * Builds one HTML page of slips from the students' blocks. slipsPage takes the students in name
 * order, groups them by class and joins the section that slip makes for each; slip writes the
 * heading and the figures, then calls taskItem for each cell. The looks are found by task index
 * and are optional: a task without one still gets its number and verdict.
 */
#include "results/student_slips.h"

#include "results/name_parts.h"
#include "results/svg_charts.h"
#include "results/test_sections.h"

namespace results {

namespace {

// The class names right, wrong and late must match those taskItem writes. Browsers may drop
// background colours on paper; print-color-adjust asks them to keep the tint of each answer.
constexpr const char* STYLE = R"(
body{font-family:"DejaVu Sans",Arial,sans-serif;margin:0 auto;padding:1rem;max-width:48rem;color:#222;font-size:10.5pt;line-height:1.3}
.slip{border-bottom:1px dashed #777;padding:.6rem 0 .8rem;break-inside:avoid}
.slip h2{font-size:1.1rem;margin:0 0 .2rem}.slip .meta{margin:0 0 .4rem;color:#444}
.slip .mark{font-weight:bold;font-size:1.1rem;color:#000}
.slip ol{margin:0;padding-left:0;list-style:none;display:flex;flex-wrap:wrap;gap:.3rem .6rem}
.slip li{border:1px solid #bbb;border-radius:.3rem;padding:.2rem .4rem;min-width:10rem;flex:1 1 12rem;max-width:15rem}
.slip li.right{border-color:#2e7d32;background:#f1f8f1}.slip li.wrong{border-color:#c62828;background:#fdf1f1}
.slip li.late{border-color:#f9a825;background:#fffaeb}
.slip img{display:block;width:7rem;image-rendering:pixelated;border:1px solid #999;margin:.15rem 0}
.verdict{font-weight:bold}
@media print{@page{size:A4;margin:12mm}body{max-width:none;padding:0}
.slip li{-webkit-print-color-adjust:exact;print-color-adjust:exact}}
)";

// look stays null for a task that looks does not hold, so each field read through it below needs
// the null test first.
std::string taskItem(const TaskCell& cell, const std::map<int, TaskLook>& looks) {
    const auto found = looks.find(cell.taskIndex);
    const TaskLook* look = found == looks.end() ? nullptr : &found->second;
    const char* kind = cell.answer == Answer::CORRECT ? "right"
                       : cell.answer == Answer::WRONG ? "wrong"
                                                      : "late";
    std::string html =
        std::string("<li class=\"") + kind + "\">Задача " + std::to_string(cell.taskIndex);
    if (look != nullptr && !look->name.empty()) html += ": " + escaped(look->name);
    // The URI goes into the attribute without escaped(), unlike the name, so it must come ready
    // for a quoted attribute.
    if (look != nullptr && !look->pictureUri.empty())
        html += "<img src=\"" + look->pictureUri + "\" alt=\"Задача " +
                std::to_string(cell.taskIndex) + "\">";
    html += "<br><span class=\"verdict\">";
    switch (cell.answer) {
        case Answer::CORRECT:
            html += "верно</span>";
            // A negative correctFrame stands for a right frame that is not known, and the brackets
            // are then left out.
            if (look != nullptr && look->correctFrame >= 0)
                html += " (" + escaped(frameName(look, look->correctFrame)) + ")";
            break;
        case Answer::WRONG:
            html += "неверно</span>: " + escaped(frameName(look, cell.frame));
            if (look != nullptr && look->correctFrame >= 0)
                html += ", верно " + escaped(frameName(look, look->correctFrame));
            break;
        case Answer::TIMEOUT:
            // Returns at once because a time-out has no known seconds; the other answers go on to
            // the last line, which prints them.
            return html + "время вышло</span></li>";
    }
    return html + ", " + std::to_string(cell.seconds) + " с</li>";
}

std::string slip(const StudentBlock& s, const std::map<int, TaskLook>& looks) {
    const NameParts parts = splitName(s.name);
    std::string html =
        "<section class=\"slip\"><h2>" + escaped(parts.name) + "</h2><p class=\"meta\">";
    if (!parts.group.empty()) html += "Класс " + escaped(parts.group) + " · ";
    html += dottedDate(s.date) + " · № " + std::to_string(s.personalNumber) +
            " · <span class=\"mark\">отметка «" + std::to_string(s.mark) + "»</span> · верно " +
            std::to_string(s.correctCount) + " из " + std::to_string(s.manyTask) + " · " +
            std::to_string(s.usedSeconds) + " с</p><ol>";
    for (const TaskCell& cell : s.cells) html += taskItem(cell, looks);
    return html + "</ol></section>\n";
}

}  // namespace

std::string slipsPage(const std::vector<StudentBlock>& students,
                      const std::map<int, TaskLook>& looks) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>Результаты для учеников</title><style>" +
        std::string(STYLE) + "</style></head><body>\n";
    // The map orders classes by the bytes of their text, so "10" comes before "9". Members are
    // appended as byName gives them, which keeps the name order within a class.
    std::map<std::string, std::vector<const StudentBlock*>> byClass;
    for (const StudentBlock* s : byName(students)) byClass[classOf(*s)].push_back(s);
    for (const auto& [group, members] : byClass)
        for (const StudentBlock* s : members) html += slip(*s, looks);
    return html + "</body></html>\n";
}

}  // namespace results
