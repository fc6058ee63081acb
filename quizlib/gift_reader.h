#pragma once
// GIFT, the learning platforms' plain question format, in its multiple-choice and
// true/false part: "::title::", the text, "{=right ~wrong ...}" or "{T}" / "{F}",
// "//" comments, the "\" escapes, blank lines between questions. Other kinds of
// question are refused with their line.
#include <string>

#include "quizlib/question.h"

namespace quizlib {

QuestionSet readGift(const std::string& text);

}  // namespace quizlib
