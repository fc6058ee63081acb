#pragma once
// The two answers a true/false question becomes, in the order right-if-true first.
#include <string>
#include <vector>

namespace quizlib {

std::vector<std::string> trueFalseAnswers();  // "Верно", "Неверно"

}  // namespace quizlib
