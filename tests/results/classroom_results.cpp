/*
 * Plays a class's test on three PCs by feeding key scripts to quizrun, and reads the results files
 * back with a small parser of its own. The scripts run on the first request for the files, and
 * later requests get the same paths. The reading side turns each file into UTF-8, cuts it into
 * blocks at their top corner, and the blocks into lines and cells at the borders. Tests can thus
 * hold quizres to what the files show without relying on its reader.
 */
#include "tests/results/classroom_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/charset/cp866.h"
#include "tests/demo/classroom_copy.h"
#include "tests/support/scenario.h"

namespace tests_results {

namespace {

namespace fs = std::filesystem;

constexpr int TIME_RUNS_OUT = -1;

struct Student {
    std::string number;
    std::string newName;     // empty: found in the roster
    std::vector<int> moves;  // per task: Space presses before Enter, or TIME_RUNS_OUT
};

// Keys typed while a title or a verdict shows are thrown away, hence the waits.
std::string keysOf(const Student& s, bool last) {
    std::string keys = "type " + s.number + "\nkey Enter\n";
    keys += s.newName.empty() ? "key Enter\n" : "type " + s.newName + "\nkey Enter\nkey Space\n";
    for (int moves : s.moves) {
        // No key is sent here: the wait alone has to outlast the task's time.
        if (moves == TIME_RUNS_OUT) {
            keys += "wait 65\n";
            continue;
        }
        keys += "wait 2.5\n";
        for (int i = 0; i < moves; ++i) keys += "key Space\n";
        keys += "key Enter\n";
    }
    // Space makes way for the next student; Esc after the last one ends the run, so that runPc
    // gets its exit code.
    return keys + "wait 1.5\n" + (last ? "key Esc\n" : "key Space\n");
}

void runPc(const std::string& folder, const std::string& seed,
           const std::vector<Student>& students) {
    std::string script;
    for (size_t i = 0; i < students.size(); ++i)
        script += keysOf(students[i], i + 1 == students.size());
    const tests_support::Outcome run =
        tests_support::run({QUIZRUN_PATH, folder, script, {}, {{"QUIZ_SEED", seed}}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

Files makeFiles() {
    Files files;
    const std::string a = tests_demo::make("results-pc-a");
    const std::string b = tests_demo::make("results-pc-b");
    const std::string c = tests_demo::make("results-pc-c");
    runPc(a, "11",
          {{"101", "", {0, 1, 2}},
           {"102", "", {1, 1, TIME_RUNS_OUT}},
           {"103", "", {2, 0, 0}},
           {"201", "Новиков Олег 9А", {0, 0, 0}}});
    // Has to come before the second run, which adds four blocks to the four copied ones. 101 takes
    // the test on both PCs with different answers, so both of those blocks count: 4 + 4 + 2 make
    // ten.
    fs::copy_file(a + "/quizer.res", b + "/quizer.res");  // carried from PC to PC
    runPc(b, "22",
          {{"104", "", {3, 0, 1}},
           {"105", "", {0, 2, 0}},
           {"106", "", {1, 0, 3}},
           {"101", "", {0, 0, 0}}});
    runPc(c, "33", {{"202", "Орлова Вера 9Б", {0, 1, 0}}, {"203", "Белов Ян 9Б", {2, 2, 1}}});
    files.folder = tests_support::makeFolder("results-classroom");
    for (const auto& [pc, from] : {std::pair{"a", a}, {"b", b}, {"c", c}}) {
        const std::string path = files.folder + "/pc-" + pc + ".res";
        fs::copy_file(from + "/quizer.res", path);
        files.results.push_back(path);
    }
    files.library = files.folder + "/quiz_lib.qzl";
    fs::copy_file(a + "/quiz_lib.qzl", files.library);
    return files;
}

// Gives at least one part, the whole text if the separator isn't in it. The separator may be
// several bytes long, as the borders are in UTF-8, but must not be empty, or the search would
// never move on.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "║  101│Иванова Мария 9А      …  3 │ 1 из 3  за   5 ceк │ 1/09/26║"
Row resultLine(const std::string& line) {
    const std::vector<std::string> parts = split(line, "│");
    Row row;
    row.number = trimmed(parts[0].substr(std::string("║").size()));
    const std::string nameAndMark = trimmed(parts[1]);
    // The mark is the column's last character and the group the last word before it: the line
    // above gives 3, 9А and Иванова Мария.
    row.mark = nameAndMark.substr(nameAndMark.size() - 1);
    const std::string name = trimmed(nameAndMark.substr(0, nameAndMark.size() - 1));
    row.group = name.substr(name.rfind(' ') + 1);
    row.name = name.substr(0, name.rfind(' '));
    const std::vector<std::string> counts = split(trimmed(parts[2]), " ");
    std::vector<std::string> words;
    // Padding leaves empty pieces. Without them the words are 1, из, 3, за, 5, ceк, so places 0, 2
    // and 4 hold the numbers.
    for (const std::string& w : counts)
        if (!w.empty()) words.push_back(w);
    row.correct = words[0];
    row.tasks = words[2];
    row.seconds = words[4];
    const std::vector<std::string> date = split(trimmed(split(parts[3], "║")[0]), "/");
    const std::string day = trimmed(date[0]);
    // 1/09/26 becomes 2026-09-01; the day is the part that may lack its leading zero.
    row.date = "20" + date[2] + "-" + date[1] + "-" + (day.size() == 1 ? "0" : "") + day;
    return row;
}

void addCells(Row& row, const std::string& line) {
    for (const std::string& cell : split(line, "║")) {
        const std::vector<std::string> parts = split(cell, "│");
        // What lies outside the outer borders comes as a piece without │, and unused places hold
        // dots; neither is a task.
        if (parts.size() < 2 || parts[0] == "...") continue;
        row.cells.push_back(trimmed(parts[0]));
        if (parts[1] == "#Bpeмя") {
            // A time-out gives three entries as well, the last one empty, so position k, counted
            // from 0, starts at cell 3k.
            row.cells.push_back("timeout");
            row.cells.push_back("");
        } else {
            row.cells.push_back(trimmed(parts[1]));
            row.cells.push_back(trimmed(parts[2]));
        }
    }
}

}  // namespace

const Files& classroomFiles() {
    static const Files files = makeFiles();
    return files;
}

std::vector<Row> blocksOf(const std::vector<std::string>& paths) {
    std::vector<Row> rows;
    std::set<std::string> seen;
    for (const std::string& path : paths) {
        const std::string bytes = tests_support::readFile(path);
        const std::string text = platform::charset::toUtf8(bytes.data(), bytes.size());
        for (const std::string& block : split(text, "╔")) {
            const std::vector<std::string> lines = split(block, "\r\n");
            // A block is known by its text up to the closing corner, since what follows can
            // differ: the Ctrl-Z at the end of one file, a line end in the copy that goes on with
            // more blocks.
            if (lines.size() < 6 || !seen.insert(block.substr(0, block.rfind("╝"))).second)
                continue;
            Row row = resultLine(lines[1]);
            for (size_t i = 5; i + 1 < lines.size() && lines[i].starts_with("║"); ++i)
                addCells(row, lines[i]);
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace tests_results
