#pragma once
// What a task library tells the report of each task put: its first text line, its
// right frame, and its picture drawn from the record with the frames numbered, as a
// PNG in a data: URI.
#include <map>
#include <string>
#include <vector>

#include "library/task_picture.h"
#include "results/html_report.h"

namespace results {

// Reads the library at path (a file of the editor's format) and looks up each task of
// tasks in it; an index the library lacks, or whose record is broken, gets no look.
// 0; the errno when the file cannot be read; -1 when it is not a task library.
int readTaskLooks(const std::string& path, const std::vector<TaskStats>& tasks,
                  std::map<int, TaskLook>* looks);

}  // namespace results
