#pragma once
// A task read back as a question, for the export: the title (the yellow lines at the top
// that the layout writes), the text (the lines outside every frame, in reading order,
// paragraphs where the rows leave a gap), and each frame's answer (the lines inside it,
// or "Рамка N", numbered from 1, where it holds none). UTF-8.
#include "library/record_view.h"
#include "quizlib/question.h"

namespace quizlib {

struct TaskQuestion {
    Question question;
    bool answersAreText = true;  // every frame holds a line
};

TaskQuestion questionOf(const library::RecordView& task);

}  // namespace quizlib
