// quizlib export: the tasks as questions for a learning platform, in Moodle XML with
// their pictures embedded, or in GIFT with their pictures written beside it.
#include <cstdio>
#include <string>
#include <vector>

#include "library/host_files.h"
#include "library/record_view.h"
#include "quizlib/command_messages.h"
#include "quizlib/commands.h"
#include "quizlib/question_writers.h"
#include "quizlib/task_images.h"
#include "quizlib/task_question.h"

namespace quizlib {

namespace {

// Writes one output file; false after the message. A write the disk did not confirm (UNCONFIRMED)
// still counts as written, since only NOT_DONE fails.
bool write(const std::string& path, const std::string& bytes, const Command& c) {
    if (outputIsLibrary(path, c.operands[0], c.language)) return false;
    std::string reason;
    if (library::replaceWholeFile(path, bytes, &reason) != library::Written::NOT_DONE) return true;
    tell(c.language, Say::CANNOT_WRITE, path, reason);
    return false;
}

// OUT.txt's pictures: OUT-N.png beside it, named from OUT.txt's folder.
std::string pictureBeside(const std::string& out, int k, std::string* name) {
    // With out "a/quiz.txt" and k 3 the path is "a/quiz-3.png" and the name "quiz-3.png". A dot
    // before the last slash belongs to a folder, so "a.b/quiz" keeps its whole name as the stem.
    const size_t slash = out.rfind('/');
    const size_t dot = out.rfind('.');
    const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? out
                                 : out.substr(0, dot);
    const std::string path = stem + "-" + std::to_string(k) + ".png";
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
    return path;
}

}  // namespace

int runExport(const Command& c) {
    const bool gift = !c.gift.empty();
    const std::string& out = gift ? c.gift : c.moodleXml;
    // Checked before the library is read, so a bad output name fails before any picture is
    // written; write() checks again for each file.
    if (outputIsLibrary(out, c.operands[0], c.language)) return EXIT_FAILED;
    LibraryImage image;
    if (!openLibrary(c.operands[0], c.language, &image)) return EXIT_FAILED;
    std::vector<ExportedQuestion> questions;
    int code = EXIT_DONE;
    for (int k = 0; k < image.directory.taskCount; ++k) {
        library::RecordView view;
        // A broken record costs only its own task: the others are still exported and the exit code
        // becomes EXIT_PROBLEMS. Skipped tasks leave gaps in the picture numbers, as k is the
        // task's place in the library.
        if (!viewRecordAt(image, k, &view)) {
            std::fprintf(stderr, "%s: %d: %s\n", c.operands[0].c_str(), k,
                         findingText({k, Finding::BROKEN_RECORD}, c.language).c_str());
            code = EXIT_PROBLEMS;
            continue;
        }
        const TaskQuestion read = questionOf(view);
        if (gift && !read.answersAreText) {
            std::fprintf(stderr, sayText(Say::NOT_EXPORTED, c.language), k);
            code = EXIT_PROBLEMS;
            continue;
        }
        ExportedQuestion e{read.question, "", exportPng(view, !read.answersAreText)};
        if (!e.png.empty()) {
            // For Moodle XML the name only goes with the embedded bytes and no file is made. For
            // GIFT each picture is written here, before the text that refers to it, so a failed
            // picture ends the command with no text written.
            if (!gift)
                e.pictureName = "task-" + std::to_string(k) + ".png";
            else if (!write(pictureBeside(out, k, &e.pictureName), e.png, c))
                return EXIT_FAILED;
        }
        questions.push_back(e);
    }
    if (!write(out, gift ? giftOf(questions) : moodleXmlOf(questions), c)) return EXIT_FAILED;
    std::printf(sayText(Say::EXPORTED, c.language),
                countOf(int(questions.size()), "task", c.language).c_str(), out.c_str());
    return code;
}

}  // namespace quizlib
