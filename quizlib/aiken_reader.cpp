/*
 * Turns Aiken text into a QuestionSet in one pass over its lines; a question is either stored
 * whole or refused with a line number and a fault. What is known between lines lives in one
 * Reading, which the helpers change in place. Lines build up the current question, an ANSWER: line
 * checks and stores it, and a blank line or the end of the text refuses one still open. After a
 * refusal the rest of that question is passed over, so it is reported once.
 */
#include "quizlib/aiken_reader.h"

#include "quizlib/html_text.h"
#include "quizlib/text_lines.h"

namespace quizlib {

namespace {

constexpr const char* ANSWER_PREFIX = "ANSWER:";

// The answer text of "A) text" or "A. text" where A is the letter expected next.
bool answerLine(const std::string& line, char letter, std::string* text) {
    if (line.size() < 2 || line[0] != letter || (line[1] != ')' && line[1] != '.')) return false;
    // Keeps "A.M. hours" from passing as answer A: its third character is M, not a blank. A bare
    // "A)" does pass.
    if (line.size() > 2 && line[2] != ' ' && line[2] != '\t') return false;
    *text = tidyText(line.substr(2));
    return true;
}

struct Reading {
    QuestionSet set;
    Question question;
    bool refused = false;  // the current question was refused; skip to its end
    std::string picture;   // from a picture comment before the question
};

void refuse(Reading& r, int line, Fault fault, std::string detail = "") {
    r.set.refusals.push_back({line, fault, std::move(detail)});
    r.refused = true;
}

void startQuestion(Reading& r) {
    r.question = Question{};
    r.refused = false;
}

// ANSWER: ends a question.
void finishQuestion(Reading& r, int number, const std::string& line) {
    Question& q = r.question;
    const std::string letter = trimmed(line.substr(std::string(ANSWER_PREFIX).size()));
    if (q.answers.size() < 2) {
        // With no text before the ANSWER: line, q.line is still 0, so the refusal gives the number
        // of the ANSWER: line itself.
        refuse(r, q.line == 0 ? number : q.line, Fault::NO_ANSWERS);
    } else if (letter.size() != 1 || letter[0] < 'A' ||
               letter[0] >= 'A' + static_cast<int>(q.answers.size())) {
        refuse(r, number, Fault::UNKNOWN_LETTER, letter);
    } else {
        // With three answers only A, B and C get this far, and B is stored as 1.
        q.correct = letter[0] - 'A';
        if (looksLikeHtml(q.text)) {
            HtmlText read = textOfHtml(q.text);
            q.text = read.text;
            if (!read.picture.empty()) q.pictureName = read.picture;
        }
        // A picture found in the question's HTML wins over one named in a comment before it.
        if (q.pictureName.empty()) q.pictureName = r.picture;
        r.set.questions.push_back(q);
    }
    r.picture.clear();
    // Also clears the refused flag that refuse may have set above: the question has ended here, so
    // nothing is left to skip.
    startQuestion(r);
}

void readLine(Reading& r, int number, const std::string& line) {
    Question& q = r.question;
    if (isAikenAnswerLine(line)) {
        if (r.refused) {
            r.picture.clear();
            return startQuestion(r);
        }
        return finishQuestion(r, number, line);
    }
    if (r.refused) return;
    std::string answer;
    // Letters must run on from A: with two answers stored, only C fits. Before the first answer, a
    // line that does not fit joins the question's text; after it, such a line refuses the
    // question.
    if (!q.text.empty() && answerLine(line, static_cast<char>('A' + q.answers.size()), &answer)) {
        q.answers.push_back(answer);
    } else if (q.answers.empty()) {
        if (q.line == 0) q.line = number;
        q.text = tidyText(q.text + " " + line);
    } else {
        refuse(r, number, Fault::STRAY_LINE);
    }
}

}  // namespace

bool isAikenAnswerLine(const std::string& line) {
    return startsWith(trimmed(line), ANSWER_PREFIX);
}

QuestionSet readAiken(const std::string& text) {
    Reading r;
    int number = 0;
    for (const std::string& raw : splitLines(text)) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty()) {
            // A question cut off by a blank line before its ANSWER: is refused there.
            if (!r.refused && r.question.line != 0)
                refuse(r, r.question.line, Fault::NO_ANSWER_LINE);
            if (r.question.line != 0 || r.refused) startQuestion(r);
            continue;
        }
        if (r.question.line == 0 && !r.refused) {
            if (std::string name = pictureComment(line); !name.empty()) {
                r.picture = name;
                continue;
            }
        }
        readLine(r, number, line);
    }
    if (!r.refused && r.question.line != 0) refuse(r, r.question.line, Fault::NO_ANSWER_LINE);
    return r.set;
}

}  // namespace quizlib
