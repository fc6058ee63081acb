// quizlib list, check and show: a library looked at, never changed.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "library/host_files.h"
#include "library/record_view.h"
#include "platform/charset/cp866.h"
#include "quizlib/command_messages.h"
#include "quizlib/commands.h"
#include "quizlib/library_check.h"
#include "quizlib/task_images.h"

namespace quizlib {

// A listing with marked tasks still ends in EXIT_DONE; runCheck is the command whose exit status
// tells of problems.
int runList(const Command& c) {
    LibraryImage image;
    if (!openLibrary(c.operands[0], c.language, &image)) return EXIT_FAILED;
    std::set<int> marked;
    // A task can have several findings; the set keeps its number once, which is enough for the
    // mark.
    for (const TaskFinding& finding : checkLibrary(image)) marked.insert(finding.task);
    std::printf("%s\n", sayText(Say::LIST_HEADER, c.language));
    for (int k = 0; k < image.directory.taskCount; ++k) {
        const std::string_view record = recordAt(image, k);
        library::RecordView view;
        const char* mark = marked.count(k) ? "!" : " ";
        // A record that cannot be walked still gets its row, so the numbers run on without a gap.
        // Its size is known even so, and is 0 when the entries themselves are not sound.
        if (!viewRecordAt(image, k, &view)) {
            std::printf("%4d%s   -      -      -        -       -   %6zu\n", k, mark,
                        record.size());
            continue;
        }
        // The record's text is CP866 and the terminal gets UTF-8. The text stands last in the row
        // because its length varies.
        const std::string first =
            view.lineCount > 0
                ? platform::charset::toUtf8(view.lines[0].text, std::strlen(view.lines[0].text))
                : "";
        std::printf("%4d%s %4d %6d %6d %8d %7d %7zu  %s\n", k, mark, view.mode, view.frameCount,
                    view.correctFrame, view.pictureCount, view.lineCount, record.size(),
                    first.c_str());
    }
    return EXIT_DONE;
}

int runCheck(const Command& c) {
    LibraryImage image;
    if (!openLibrary(c.operands[0], c.language, &image)) return EXIT_FAILED;
    const std::vector<TaskFinding> findings = checkLibrary(image);
    // The summary counts findings and tasks apart: findings on tasks 4, 4 and 7 are 3 problems in
    // 2 tasks.
    std::set<int> tasks;
    for (const TaskFinding& f : findings) {
        std::printf("%s: %d: %s\n", c.operands[0].c_str(), f.task,
                    findingText(f, c.language).c_str());
        tasks.insert(f.task);
    }
    if (findings.empty()) {
        std::printf(sayText(Say::CHECK_CLEAN, c.language), c.operands[0].c_str(),
                    countOf(image.directory.taskCount, "task", c.language).c_str());
        return EXIT_DONE;
    }
    std::printf(sayText(Say::CHECK_FOUND, c.language), c.operands[0].c_str(),
                countOf(int(findings.size()), "problem", c.language).c_str(), int(tasks.size()),
                countOf(image.directory.taskCount, "task", c.language).c_str());
    return EXIT_PROBLEMS;
}

int runShow(const Command& c) {
    // Checked before anything is read or written, since replaceWholeFile would put the picture in
    // the library's place if both paths meant the same file.
    if (outputIsLibrary(c.operands[2], c.operands[0], c.language)) return EXIT_FAILED;
    LibraryImage image;
    if (!openLibrary(c.operands[0], c.language, &image)) return EXIT_FAILED;
    const int k = taskNumber(c.operands[1]);
    // Tasks count from 0, so a library of 5 takes 0 to 4. Any negative result of taskNumber is
    // shown as -1.
    if (k < 0 || k >= image.directory.taskCount) {
        std::fprintf(stderr, sayText(Say::NO_SUCH_TASK, c.language), c.operands[0].c_str(),
                     k < 0 ? -1 : k, int(image.directory.taskCount));
        return EXIT_FAILED;
    }
    library::RecordView view;
    // A broken record is reported on standard output in the words and form runCheck uses, and ends
    // in EXIT_PROBLEMS rather than EXIT_FAILED, because the library itself could be read.
    if (!viewRecordAt(image, k, &view)) {
        std::printf("%s: %d: %s\n", c.operands[0].c_str(), k,
                    findingText({k, Finding::BROKEN_RECORD}, c.language).c_str());
        return EXIT_PROBLEMS;
    }
    std::string reason;
    if (library::replaceWholeFile(c.operands[2], shownPng(view, c.answer), &reason) ==
        library::Written::NOT_DONE) {
        tell(c.language, Say::CANNOT_WRITE, c.operands[2], reason);
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace quizlib
