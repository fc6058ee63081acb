#pragma once
// Questions written for a learning platform: Moodle XML, each a multiple-choice question
// with one right answer at 100 % and its picture embedded in the text (base64), and
// GIFT, its picture named in a "// picture:" line. UTF-8, as the readers take them back.
#include <string>
#include <vector>

#include "quizlib/question.h"

namespace quizlib {

struct ExportedQuestion {
    Question question;
    std::string pictureName;  // empty: none
    std::string png;          // the picture's bytes, for Moodle XML
};

std::string moodleXmlOf(const std::vector<ExportedQuestion>& questions);
std::string giftOf(const std::vector<ExportedQuestion>& questions);
// The name Moodle XML gives a question: its title, or the start of its text.
std::string nameOf(const Question& question);

}  // namespace quizlib
