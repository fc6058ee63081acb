// The report page as text: self-contained, names escaped, students in the order of
// the Russian alphabet, the charts' bars in their order and the tasks' flags present.
#include "results/html_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/charset/cp866.h"
#include "results/svg_charts.h"
#include "results/test_sections.h"
#include "tests/results/block_generator.h"

namespace {

using results::Answer;
using results::StudentBlock;

// Renders a class of five through the same chain for each test and searches the page text for
// fragments. report() gathers the blocks into a set, derives the summary and the task statistics
// from it, and hands all of these to htmlReport. The right answers and the task count come from
// the cells, so the figures in the page agree with them. The number also serves as the day of the
// date and must stay a valid day of September.
StudentBlock student(int number, const std::string& name, int mark,
                     std::vector<results::TaskCell> cells) {
    StudentBlock s;
    s.personalNumber = number;
    s.name = platform::charset::fromUtf8(name);
    s.mark = mark;
    s.cells = std::move(cells);
    for (const results::TaskCell& c : s.cells) s.correctCount += c.answer == Answer::CORRECT;
    s.manyTask = int(s.cells.size());
    s.usedSeconds = 40 * number;
    s.date = {2026, 9, number};
    return s;
}

std::string report(const std::vector<StudentBlock>& students,
                   const std::map<int, results::TaskLook>& looks = {}) {
    results::ResultsSet set;
    for (StudentBlock s : students) results::addBlock(set, std::move(s));
    std::vector<results::TestFigures> tests;
    for (const results::TestSection& section : results::sectionsOf(set.students))
        tests.push_back(results::figuresOf(section));
    return results::htmlReport({set, set.students, tests, looks});
}

// The input order is neither alphabetical nor by number, so a page that kept it would fail the
// order test.
const std::vector<StudentBlock> CLASS = {
    student(3, "Ёлкин Пётр 9Б", 5, {{0, Answer::CORRECT, 0, 5}, {1, Answer::CORRECT, 0, 9}}),
    student(1, "<script>alert(1)</script> & Co", 2,
            {{0, Answer::WRONG, 3, 7}, {1, Answer::TIMEOUT, 0, 0}}),
    student(2, "Ежов Иван 9Б", 3, {{0, Answer::WRONG, 3, 8}, {1, Answer::CORRECT, 0, 12}}),
    student(4, "абрамова Ася 9Б", 3, {{0, Answer::WRONG, 3, 8}, {1, Answer::CORRECT, 0, 12}}),
    student(5, "Яковлев Ян 9Б", 4, {{0, Answer::CORRECT, 0, 8}, {1, Answer::CORRECT, 0, 12}}),
};

// The bars of the chart named title as they stand: from the left (columns) or from the
// top (rows), each its texts from the top or from the left, joined by blanks.
std::vector<std::string> barsOf(const std::string& page, const std::string& title, bool columns) {
    const size_t start = page.find("aria-label=\"" + title + "\"");
    if (start == std::string::npos) return {};
    const size_t end = page.find("</svg>", start);
    std::map<int, std::map<int, std::string>> placed;
    for (size_t at = page.find("<text x=\"", start); at < end;
         at = page.find("<text x=\"", at + 1)) {
        int x = 0, y = 0;
        std::sscanf(page.c_str() + at, "<text x=\"%d\" y=\"%d\"", &x, &y);
        const size_t from = page.find('>', at) + 1;
        const std::string content = page.substr(from, page.find("</text>", from) - from);
        placed[columns ? x : y][columns ? y : x] = content;
    }
    std::vector<std::string> bars;
    for (const auto& [where, texts] : placed) {
        std::string bar;
        for (const auto& [along, content] : texts) bar += (bar.empty() ? "" : " ") + content;
        bars.push_back(bar);
    }
    return bars;
}

TEST(HtmlReport, NeedsNothingFromOutsideAndRunsNoScript) {
    const std::string page = report(CLASS);
    EXPECT_TRUE(
        page.starts_with("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"));
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co"), std::string::npos);
    // The escaped name holds &lt;script and does not match "<script". Only src values that begin
    // with http are refused, which leaves room for pictures embedded as data: addresses.
    for (const char* outside : {"<script", "<link", "@import", "url(", "src=\"http", "href="})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("@media print{@page{size:A4"), std::string::npos);
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
}

TEST(HtmlReport, StudentsInTheOrderOfTheRussianAlphabet) {
    const std::string page = report(CLASS);
    const size_t students = page.find("<h2>Ученики</h2>");
    ASSERT_NE(students, std::string::npos);
    size_t last = students;
    // Other characters first, then а-я with ё after е; capitals with small letters.
    for (const char* name :
         {"&lt;script&gt;", "абрамова Ася", "Ежов Иван", "Ёлкин Пётр", "Яковлев Ян"}) {
        // The search starts at the heading each time, not at the last hit, so a misplaced name is
        // still found and fails the order check below instead of seeming absent.
        const size_t at = page.find(std::string("<td>") + name, students);
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
}

TEST(HtmlReport, TheSummaryChartsAndTheTasksFigures) {
    const std::string page = report(CLASS, {{0,
                                             {"Сколько будет 2 + 2?",
                                              "data:image/png;base64,AAAA",
                                              "data:image/png;base64,BBBB",
                                              1,
                                              4,
                                              {"", "4", "", ""}}}});
    EXPECT_NE(page.find("<b>5</b>учеников"), std::string::npos);
    EXPECT_NE(page.find("<h2>Тест из 2 задач</h2>"), std::string::npos);
    EXPECT_NE(page.find("<b>3,40</b>средняя отметка"), std::string::npos);
    // One student for each of the marks 2, 4, 5 and two for 3, each count above its mark.
    EXPECT_EQ(barsOf(page, "Отметки", true),
              (std::vector<std::string>{"1 «2»", "2 «3»", "1 «4»", "1 «5»"}));
    // Task 0: frame 3 drew three of five, more than the right frame 1.
    // The small picture opens the full-size one in its place; a frame's bar is named by
    // the text inside the frame, else by its number.
    EXPECT_NE(page.find("<b>0</b> Сколько будет 2 + 2?<div><span class=\"flag few\">мало "
                        "данных</span></div><details class=\"zoom\"><summary><img "
                        "src=\"data:image/png;base64,AAAA\""),
              std::string::npos);
    EXPECT_NE(page.find("<img class=\"full\" src=\"data:image/png;base64,BBBB\""),
              std::string::npos);
    EXPECT_EQ(barsOf(page, "Выбор рамок в задаче 0", false),
              (std::vector<std::string>{"«4» ✓ 2", "рамка 3 3"}));
    // Five students are few: no other flag.
    EXPECT_NE(page.find("<span class=\"flag few\">мало данных</span>"), std::string::npos);
    EXPECT_EQ(page.find("<span class=\"flag\">"), std::string::npos);
    // Task 1, without a look: four right, one out of time.
    EXPECT_EQ(barsOf(page, "Выбор рамок в задаче 1", false),
              (std::vector<std::string>{"верно 4", "время 1"}));
}

}  // namespace

namespace {

// Every text of the chart lies inside its viewBox, at the widest a digit or letter
// of the 11 px font is (7 px; at a smaller font-size in proportion).
void expectTextsInside(const std::string& svg) {
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(svg.c_str() + svg.find("viewBox=\"0 0 "), "viewBox=\"0 0 %d %d", &width,
                          &height),
              2);
    for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        int size = 11, x = 0;
        if (svg.compare(at, 16, "<text font-size=") == 0)
            std::sscanf(svg.c_str() + at, "<text font-size=\"%d\"", &size);
        std::sscanf(svg.c_str() + svg.find(" x=\"", at), " x=\"%d\"", &x);
        const size_t open = svg.find('>', at) + 1;
        const std::string content = svg.substr(open, svg.find('<', open) - open);
        size_t chars = 0;
        for (char c : content) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const double extent = 7.0 * size / 11 * double(chars);
        const std::string anchor = svg.substr(svg.find("text-anchor=\"", at) + 13, 3);
        const double left = anchor == "sta" ? x : anchor == "end" ? x - extent : x - extent / 2;
        EXPECT_GE(left, -0.5) << content;
        EXPECT_LE(left + extent, width + 0.5) << content;
    }
}

TEST(SvgCharts, CountsOfManyDigitsAndLongLabelsStayWhole) {
    expectTextsInside(results::rowChart(
        "рамки", {{"«очень длинный ответ в рамке»", 2443, "#000"}, {"рамка 1", 7, "#000"}}));
    std::vector<results::Bar> bins(11, {"100", 12345, "#000"});
    expectTextsInside(results::columnChart("время", bins));
    const std::string row = results::rowChart("рамки", {{"рамка 1", 2443, "#000"}});
    EXPECT_NE(row.find(">2443</text>"), std::string::npos);
}

}  // namespace

namespace {

TEST(HtmlReport, TheStudentsTableFoldsPast200AndMovesToTheSpreadsheetsPast3000) {
    const struct {
        int students;
        bool open, table;
    } cases[] = {{200, true, true}, {201, false, true}, {3001, false, false}};
    for (const auto& c : cases) {
        const std::string page = report(tests_results::randomClass(5, {c.students, 10, 5, 4, 0}));
        EXPECT_EQ(page.find("<details class=\"class\" open>") != std::string::npos,
                  c.open && c.table)
            << c.students;
        EXPECT_EQ(page.find("<table class=\"cards students\">") != std::string::npos, c.table)
            << c.students;
        EXPECT_EQ(page.find("их таблица — в выводах CSV и XLSX") != std::string::npos, !c.table)
            << c.students;
    }
}

}  // namespace
