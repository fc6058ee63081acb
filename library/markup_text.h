#pragma once
// Text put into XML or HTML: the characters markup gives a meaning, & < > " and ', as
// entities.
#include <string>

namespace library {

std::string escapedMarkup(const std::string& text);

}  // namespace library
