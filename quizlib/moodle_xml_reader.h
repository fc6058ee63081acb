#pragma once
// Moodle XML, the file the learning platforms export question banks in: "multichoice"
// questions with one right answer and "truefalse" questions, their text read from its
// HTML and their pictures from the files embedded in it (base64). Categories are passed
// over; other kinds of question are refused with their line.
#include <string>

#include "quizlib/question.h"

namespace quizlib {

QuestionSet readMoodleXml(const std::string& text);
// Whether the text is XML (what tells the format from the others).
bool looksLikeXml(const std::string& text);

}  // namespace quizlib
