#pragma once
// A question as a text format states it: where it starts in its file, its title, its
// text, its answers with the right one, and the picture it names or embeds; and what a
// reader refuses, with the line and the reason. All text is UTF-8.
#include <cstdint>
#include <string>
#include <vector>

namespace quizlib {

struct Question {
    int line = 0;  // the question's first line in its file
    std::string title;
    std::string text;  // paragraphs joined by '\n'
    std::vector<std::string> answers;
    int correct = -1;
    std::string pictureName;   // a file beside the questions, or the embedded file's name
    std::string pictureBytes;  // the embedded file, where the format embeds it
};

enum class Fault : uint8_t {
    NOT_UTF8,
    NO_ANSWERS,
    NO_RIGHT_ANSWER,
    SEVERAL_RIGHT_ANSWERS,
    PARTIAL_CREDIT,
    UNSUPPORTED_TYPE,  // detail: the kind of question
    UNCLOSED_TITLE,
    UNCLOSED_ANSWERS,
    STRAY_LINE,      // a line among the answers that is none
    UNKNOWN_LETTER,  // detail: the letter of ANSWER:
    NO_ANSWER_LINE,
    NOT_XML,            // detail: the parser's words
    BAD_EMBEDDED_FILE,  // detail: its name
    EMPTY_TEXT,
    EMPTY_ANSWER,
    NO_BLANK_LINE,  // a question starts right after another
    // Made into a task
    NOT_CP866,  // detail: the character
    TOO_MANY_ANSWERS,
    TOO_MANY_LINES,  // detail: how many
    DOES_NOT_FIT,    // detail: the rows needed and the rows there are
    RECORD_TOO_LARGE,
    PICTURE_UNREADABLE,  // detail: the file and why
    PICTURE_NO_ROOM,
};

struct Refusal {
    int line = 0;
    Fault fault = Fault::NO_ANSWERS;
    std::string detail;
};

struct QuestionSet {
    std::vector<Question> questions;
    std::vector<Refusal> refusals;
};

}  // namespace quizlib
