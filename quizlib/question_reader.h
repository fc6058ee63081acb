#pragma once
// Questions from UTF-8 text in any of the three formats, told apart by their content:
// XML is Moodle XML, text with an "ANSWER:" line Aiken, anything else GIFT.
#include <string>

#include "quizlib/question.h"

namespace quizlib {

enum class TextFormat : uint8_t { GIFT, AIKEN, MOODLE_XML };

TextFormat formatOf(const std::string& text);
// Text that is not UTF-8 is refused whole, at its first bad line.
QuestionSet readQuestions(const std::string& text);

}  // namespace quizlib
