/*
 * Builds the printable HTML page as one string: head with inline style, a title and summary, then
 * a section for each task in the order given. The tasks are walked twice, first to count those
 * with findings for the summary, then to write the sections. Sayings come from sayText as printf
 * formats, while the library's name and the findings are escaped before they enter the markup.
 */
#include "quizlib/sheet_page.h"

#include <cstdio>

#include "library/base64.h"
#include "library/markup_text.h"

namespace quizlib {

namespace {

// The fixed 4/3 ratio prints screens of different pixel heights in one shape, 120 by 90 mm, and
// the two break rules keep a task from being split between sheets of paper.
constexpr const char* STYLE =
    "@page{size:A4;margin:12mm}"
    "body{font-family:'DejaVu Sans',sans-serif;font-size:10pt;margin:0;color:#111}"
    "h1{font-size:14pt;margin:0 0 2mm}"
    "p.summary{margin:0 0 4mm}"
    ".task{display:flex;gap:4mm;align-items:flex-start;break-inside:avoid;"
    "page-break-inside:avoid;margin-bottom:5mm}"
    ".task img{width:120mm;aspect-ratio:4/3;image-rendering:pixelated;border:1px solid #888}"
    ".task h2{font-size:11pt;margin:0 0 1mm}"
    ".task ul{margin:0;padding-left:4mm}"
    ".problem{color:#b00020}.clean{color:#1b5e20}";

// The string from countOf lives until the snprintf statement ends, so its c_str() is valid there
// but must not be kept.
std::string summary(int tasks, int withProblems, Language language) {
    char text[128];
    std::snprintf(text, sizeof text, sayText(Say::SHEET_SUMMARY, language),
                  countOf(tasks, "task", language).c_str(), withProblems);
    return text;
}

// A format with a single %d ignores b. Only formats that take ints may come here, since a %s would
// read an int as a pointer.
std::string formatted(const char* format, int a, int b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

std::string sheetPage(const std::string& libraryName, const std::vector<SheetTask>& tasks,
                      Language language) {
    char title[512];
    std::snprintf(title, sizeof title, sayText(Say::SHEET_TITLE, language), libraryName.c_str());
    int withProblems = 0;
    // Counts tasks, not findings: a task with three findings adds one.
    for (const SheetTask& task : tasks) withProblems += task.findings.empty() ? 0 : 1;
    std::string page = std::string("<!DOCTYPE html>\n<html lang=\"") +
                       (language == Language::RUSSIAN ? "ru" : "en") +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       library::escapedMarkup(title) + "</title>\n<style>" + STYLE +
                       "</style>\n</head>\n<body>\n<h1>" + library::escapedMarkup(title) +
                       "</h1>\n<p class=\"summary\">" +
                       summary(int(tasks.size()), withProblems, language) + "</p>\n";
    for (const SheetTask& task : tasks) {
        page += "<section class=\"task\">";
        if (!task.png.empty())
            page += "<img alt=\"\" src=\"data:image/png;base64," + library::encodeBase64(task.png) +
                    "\">";
        page += "<div><h2>" + formatted(sayText(Say::SHEET_TASK, language), task.number) + "</h2>";
        // Frame 0 is a real frame, so only a negative number means that there is none to name.
        if (task.rightFrame >= 0)
            page +=
                "<p>" + formatted(sayText(Say::SHEET_RIGHT, language), task.rightFrame) + "</p>";
        if (task.findings.empty()) {
            page +=
                std::string("<p class=\"clean\">") + sayText(Say::SHEET_CLEAN, language) + "</p>";
        } else {
            page += "<ul class=\"problem\">";
            for (const std::string& finding : task.findings)
                page += "<li>" + library::escapedMarkup(finding) + "</li>";
            page += "</ul>";
        }
        page += "</div></section>\n";
    }
    return page + "</body>\n</html>\n";
}

}  // namespace quizlib
