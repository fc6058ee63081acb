#pragma once
// Text put into XML or HTML: the characters markup gives a meaning (< > & ") escaped.
#include <string>

namespace quizlib {

std::string escapedXml(const std::string& text);

}  // namespace quizlib
