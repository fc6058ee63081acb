#pragma once
// Aiken, the learning platforms' simplest question format: the question's line, the
// answers as "A) text" or "A. text", then "ANSWER: B"; blank lines between questions.
#include <string>

#include "quizlib/question.h"

namespace quizlib {

QuestionSet readAiken(const std::string& text);
// Whether a line is an Aiken "ANSWER:" line (what tells the format from the others).
bool isAikenAnswerLine(const std::string& line);

}  // namespace quizlib
