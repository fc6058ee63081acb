#pragma once
// What every question reader promises, checked on what it read from any bytes: each
// question has two answers or more with the right one among them and a line of its
// file, each refusal a line; and a question laid out as a task is refused with a reason
// or becomes a record the runner can show.
#include <cstddef>
#include <cstdint>

#include "quizlib/question.h"

namespace fuzz {

void checkQuestions(const quizlib::QuestionSet& set, size_t lines);
// The number of lines of the text (1 + line feeds).
size_t lineCount(const uint8_t* data, size_t size);

}  // namespace fuzz
