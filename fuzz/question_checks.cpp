/*
 * Checks a reader's questions by taking each from its line and answer numbers through layout and
 * encoding to a reading back of the encoded bytes, with asserts that stop at the first broken
 * promise.
 */
#include "fuzz/question_checks.h"

#include <cassert>

#include "library/record_view.h"
#include "library/showable.h"
#include "quizlib/task_layout.h"

namespace fuzz {

void checkQuestions(const quizlib::QuestionSet& set, size_t lines) {
    for (const quizlib::Refusal& refusal : set.refusals)
        assert(refusal.line >= 1 && size_t(refusal.line) <= lines && "a refusal's line is none");
    for (const quizlib::Question& q : set.questions) {
        assert(q.line >= 1 && size_t(q.line) <= lines && "a question's line is none");
        assert(q.answers.size() >= 2 && "a question with fewer than two answers");
        // The index counts from 0: with two answers only 0 and 1 pass.
        assert(q.correct >= 0 && size_t(q.correct) < q.answers.size() && "no right answer");
        quizlib::TaskDraft draft;
        quizlib::Refusal refusal;
        // A refused layout is an accepted outcome, but it leaves no draft to encode, so the loop
        // goes on to the next question.
        if (!quizlib::layOutTask(q, nullptr, {}, &draft, &refusal)) {
            assert(refusal.line == q.line && "a layout refusal names another line");
            continue;
        }
        const std::vector<uint8_t> record = quizlib::recordOf(draft);
        library::RecordView view;
        assert(record.size() <= 0xFFFF && "a task of 64 KiB or more");
        assert(library::viewRecord(record.data(), uint32_t(record.size()), &view) == 0 &&
               "a laid-out task breaks the record layout");
        assert(library::checkShowable(view).fault == library::ShowFault::NONE &&
               "a laid-out task the runner cannot show");
    }
}

size_t lineCount(const uint8_t* data, size_t size) {
    // Starting at 1 counts the text after the last line feed, even when empty: no bytes give 1,
    // "a\n" gives 2.
    size_t lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    return lines;
}

}  // namespace fuzz
