/*
 * Refuses text that is not UTF-8, then passes the rest to the reader formatOf chooses from its
 * content. The encoding comes first so that the three readers get valid UTF-8 only.
 */
#include "quizlib/question_reader.h"

#include "quizlib/aiken_reader.h"
#include "quizlib/gift_reader.h"
#include "quizlib/moodle_xml_reader.h"
#include "quizlib/text_lines.h"

namespace quizlib {

TextFormat formatOf(const std::string& text) {
    // XML is tested before Aiken, because a question inside it may hold an ANSWER: line of its
    // own.
    if (looksLikeXml(text)) return TextFormat::MOODLE_XML;
    for (const std::string& line : splitLines(text))
        if (isAikenAnswerLine(line)) return TextFormat::AIKEN;
    return TextFormat::GIFT;
}

QuestionSet readQuestions(const std::string& text) {
    if (const int line = firstNonUtf8Line(text); line != 0) {
        QuestionSet set;
        set.refusals.push_back({line, Fault::NOT_UTF8, ""});
        return set;
    }
    switch (formatOf(text)) {
        case TextFormat::MOODLE_XML:
            return readMoodleXml(text);
        case TextFormat::AIKEN:
            return readAiken(text);
        case TextFormat::GIFT:
            break;
    }
    return readGift(text);
}

}  // namespace quizlib
