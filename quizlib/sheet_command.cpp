// quizlib sheet: every task of a library on one page to print.
#include <map>

#include "library/host_files.h"
#include "library/record_view.h"
#include "quizlib/command_messages.h"
#include "quizlib/commands.h"
#include "quizlib/library_check.h"
#include "quizlib/sheet_page.h"
#include "quizlib/task_images.h"

namespace quizlib {

// The output is compared with the library first, because the write at the end replaces the whole
// file and would take the library with it. EXIT_PROBLEMS still means that a page was written;
// EXIT_FAILED means the library did not open or the output was refused or not written.
int runSheet(const Command& c) {
    if (outputIsLibrary(c.operands[1], c.operands[0], c.language)) return EXIT_FAILED;
    LibraryImage image;
    if (!openLibrary(c.operands[0], c.language, &image)) return EXIT_FAILED;
    const std::vector<TaskFinding> found = checkLibrary(image);
    std::map<int, std::vector<std::string>> findings;
    for (const TaskFinding& f : found) findings[f.task].push_back(findingText(f, c.language));
    std::vector<SheetTask> tasks;
    for (int k = 0; k < image.directory.taskCount; ++k) {
        // The empty png and the -1 stay when the record cannot be viewed, so such a task appears
        // with its findings alone. For a task without findings, findings[k] makes an empty list.
        SheetTask task{k, "", -1, findings[k]};
        library::RecordView view;
        if (viewRecordAt(image, k, &view)) {
            task.png = sheetPng(view);
            task.rightFrame = view.correctFrame;
        }
        tasks.push_back(task);
    }
    std::string reason;
    if (library::replaceWholeFile(c.operands[1], sheetPage(c.operands[0], tasks, c.language),
                                  &reason) == library::Written::NOT_DONE) {
        tell(c.language, Say::CANNOT_WRITE, c.operands[1], reason);
        return EXIT_FAILED;
    }
    return found.empty() ? EXIT_DONE : EXIT_PROBLEMS;
}

}  // namespace quizlib
