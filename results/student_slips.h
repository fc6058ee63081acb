#pragma once
// Slips to hand back after a test, one self-contained HTML page that prints on A4: a
// slip per student (class by class, by name), with the name, class, date, mark and
// time, and each task put with the answer, right or wrong, and its seconds; with a
// library, the task's name, its small picture and the frames' texts. Slips are not
// split between pages and have a cutting line between them. Russian.
#include <map>
#include <string>
#include <vector>

#include "results/html_report.h"
#include "results/student_block.h"

namespace results {

std::string slipsPage(const std::vector<StudentBlock>& students,
                      const std::map<int, TaskLook>& looks);

}  // namespace results
