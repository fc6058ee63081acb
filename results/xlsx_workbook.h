#pragma once
// The class as an Excel workbook (libxlsxwriter, in its constant-memory mode, each
// sheet written row by row): the sheet "Ученики" with the table the CSV holds, "Тест"
// with the figures of each test, "Классы" with each test's classes side by side and
// "Задачи" with the statistics of each task of each test; numbers as numbers, dates
// as dates, the header rows frozen.
#include <map>
#include <string>
#include <vector>

#include "results/html_report.h"
#include "results/student_block.h"
#include "results/test_sections.h"

namespace results {

// Writes the workbook at path (a new file); 0, or -1 when libxlsxwriter failed.
// looks are those of the tasks a library was given for, by index.
int writeWorkbook(const std::string& path, const std::vector<StudentBlock>& students,
                  const std::vector<TestFigures>& tests, const std::map<int, TaskLook>& looks);

}  // namespace results
