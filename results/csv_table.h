#pragma once
// The class as a CSV table that spreadsheets open right in a Russian locale: UTF-8
// with a byte-order mark, CR LF rows, RFC 4180 quoting. One row per student: number,
// name, group, mark, correct, tasks, seconds, date (ISO 8601), then per position the
// task, the answer (Ok, the frame chosen, timeout) and the seconds.
#include <string>
#include <vector>

#include "results/student_block.h"

namespace results {

std::string csvTable(const std::vector<StudentBlock>& students, char separator);

// The most task positions any student has: the tables have that many column triples.
size_t mostPositions(const std::vector<StudentBlock>& students);
// The column titles of the student table for that many positions.
std::vector<std::string> studentColumns(size_t positions);

// A name or group as a text cell: one that a spreadsheet would take for a formula
// (it starts with =, +, -, @, a tab or CR) gets a leading apostrophe.
std::string textCell(const std::string& utf8);
// The answer of a cell as the tables write it: "Ok", the frame number, "timeout".
std::string answerText(const TaskCell& cell);
// YYYY-MM-DD.
std::string isoDate(const BlockDate& date);

}  // namespace results
