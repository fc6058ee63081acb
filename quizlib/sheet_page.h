#pragma once
// The teacher's dry run of a library: one self-contained HTML page (no script, nothing
// fetched: the pictures are data: URIs) with every task drawn, its frames numbered and
// the right one marked, and the check's findings beside it; laid out for A4 paper.
#include <string>
#include <vector>

#include "quizlib/quizlib_texts.h"

namespace quizlib {

struct SheetTask {
    int number = 0;
    std::string png;  // empty: the record is broken
    int rightFrame = -1;
    std::vector<std::string> findings;
};

std::string sheetPage(const std::string& libraryName, const std::vector<SheetTask>& tasks,
                      Language language);

}  // namespace quizlib
