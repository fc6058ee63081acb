#pragma once
// The class as an Excel workbook (libxlsxwriter): the sheet "Ученики" with the table
// the CSV holds, and the sheet "Задачи" with the statistics of each task; numbers as
// numbers, dates as dates, the header rows frozen.
#include <map>
#include <string>
#include <vector>

#include "results/item_analysis.h"
#include "results/student_block.h"

namespace results {

// Writes the workbook at path (a new file); 0, or -1 when libxlsxwriter failed.
// taskNames names the tasks a library was given for (UTF-8), by index.
int writeWorkbook(const std::string& path, const std::vector<StudentBlock>& students,
                  const std::vector<TaskStats>& tasks, const std::map<int, std::string>& taskNames);

}  // namespace results
