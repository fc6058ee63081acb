/*
 * Supplies the fixed answer pair; index 0 is the one for true.
 */
#include "quizlib/true_false.h"

namespace quizlib {

std::vector<std::string> trueFalseAnswers() {
    return {"Верно", "Неверно"};
}

}  // namespace quizlib
