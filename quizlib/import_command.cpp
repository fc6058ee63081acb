// quizlib import: questions made into tasks and appended to a library in one change.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "library/host_files.h"
#include "library/picture/decode.h"
#include "quizlib/command_messages.h"
#include "quizlib/commands.h"
#include "quizlib/question_reader.h"
#include "quizlib/task_layout.h"

namespace quizlib {

namespace {

// Reads the questions from standard input for "-", otherwise from a file of limited size; on
// false, reason may be empty, as pictureOf shows for a file that is too large.
bool readQuestionsFile(const std::string& path, std::string* text, std::string* reason) {
    if (path == "-") {
        text->assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::vector<uint8_t> bytes;
    if (library::readWholeFile(path, library::picture::MAX_FILE_BYTES, &bytes, reason) !=
        library::Read::OK)
        return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The picture a question names, from the questions' own folder.
PictureFile pictureOf(const Question& q, const std::string& questionsPath) {
    // Bytes embedded in the question win over its name. Past this line the name is not empty,
    // because runImport calls this only when one of the two is set.
    if (!q.pictureBytes.empty()) return {q.pictureBytes, ""};
    const size_t slash = questionsPath.rfind('/');
    // A relative name is resolved against the questions' folder: "in/quiz.txt" with "a.png" gives
    // "in/a.png". An absolute name stays as it is, and with questions from standard input a
    // relative name counts from the working directory.
    const std::string path =
        q.pictureName[0] == '/' || slash == std::string::npos || questionsPath == "-"
            ? q.pictureName
            : questionsPath.substr(0, slash + 1) + q.pictureName;
    std::vector<uint8_t> bytes;
    std::string reason;
    // A failed read does not stop the import: the message goes into the second field and reaches
    // layOutTask with the question. An empty reason is reported as the system's "file too large"
    // (EFBIG).
    if (library::readWholeFile(path, library::picture::MAX_FILE_BYTES, &bytes, &reason) !=
        library::Read::OK)
        return {"", q.pictureName + ": " + (reason.empty() ? std::strerror(EFBIG) : reason)};
    return {std::string(bytes.begin(), bytes.end()), ""};
}

void report(const std::string& file, const Refusal& refusal, Language language) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), refusal.line,
                 faultText(refusal, language).c_str());
}

}  // namespace

// Every question is laid out before changeLibrary is called, so the library's lock is not held
// while pictures are read and converted. A refused question does not hold back the others.
int runImport(const Command& c) {
    const std::string& questionsPath = c.operands[0];
    const std::string& libraryPath = c.operands[1];
    std::string text, reason;
    if (!readQuestionsFile(questionsPath, &text, &reason)) {
        tell(c.language, Say::CANNOT_READ, questionsPath, reason);
        return EXIT_FAILED;
    }
    const std::string shownName = questionsPath == "-" ? "-" : questionsPath;
    QuestionSet set = readQuestions(text);
    std::vector<Refusal> refusals = set.refusals;
    std::vector<std::string> records;
    for (const Question& q : set.questions) {
        PictureFile picture;
        if (!q.pictureName.empty() || !q.pictureBytes.empty())
            picture = pictureOf(q, questionsPath);
        TaskDraft draft;
        Refusal refusal;
        const bool hasPicture = !q.pictureName.empty() || !q.pictureBytes.empty();
        if (layOutTask(q, hasPicture ? &picture : nullptr, {c.mode, c.dither}, &draft, &refusal)) {
            const std::vector<uint8_t> record = recordOf(draft);
            // records owns the bytes that the edit below only views, so it must stay alive and
            // unchanged until changeLibrary returns.
            records.emplace_back(record.begin(), record.end());
        } else {
            refusals.push_back(refusal);
        }
    }
    // Merges the reader's refusals with those of the layout into line order; being stable, the
    // sort keeps the reader's first on the same line.
    std::stable_sort(refusals.begin(), refusals.end(),
                     [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
    for (const Refusal& refusal : refusals) report(shownName, refusal, c.language);
    if (!refusals.empty())
        std::fprintf(stderr, sayText(Say::REFUSED_QUESTIONS, c.language),
                     countOf(int(refusals.size()), "question", c.language).c_str());
    // Without a record the library is not touched or created. The code tells a file with no
    // questions (EXIT_FAILED) from one whose questions were all refused (EXIT_PROBLEMS).
    if (records.empty()) {
        tell(c.language, Say::NOTHING_IMPORTED, shownName);
        return refusals.empty() ? EXIT_FAILED : EXIT_PROBLEMS;
    }
    size_t count = 0;
    const Changed changed = changeLibrary(
        libraryPath, true,
        [&](std::vector<std::string_view>& list) {
            list.insert(list.end(), records.begin(), records.end());
            // The library's new total, old tasks included: 10 tasks and 3 new ones print 13.
            count = list.size();
            return true;
        },
        &reason);
    const int code = changeResult(changed, libraryPath, reason, c.language);
    if (code != EXIT_DONE) return code;
    std::printf(sayText(Say::IMPORTED, c.language),
                countOf(int(records.size()), "task", c.language).c_str(), libraryPath.c_str(),
                int(count));
    return refusals.empty() ? EXIT_DONE : EXIT_PROBLEMS;
}

}  // namespace quizlib
