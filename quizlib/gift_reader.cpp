#include "quizlib/gift_reader.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "quizlib/html_text.h"
#include "quizlib/text_lines.h"
#include "quizlib/true_false.h"

namespace quizlib {

namespace {

// A question's lines joined by '\n', escapes kept, with the line it starts on.
struct Block {
    int line = 0;
    std::string raw;
    std::string picture;  // from a picture comment before it
};

constexpr size_t NONE = std::string::npos;

// The first c at or after from that no backslash escapes.
size_t findUnescaped(const std::string& raw, char c, size_t from) {
    for (size_t i = from; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            ++i;
            continue;
        }
        if (raw[i] == c) return i;
    }
    return NONE;
}

size_t findTitleEnd(const std::string& raw, size_t from) {
    for (size_t i = findUnescaped(raw, ':', from); i != NONE; i = findUnescaped(raw, ':', i + 1))
        if (i + 1 < raw.size() && raw[i + 1] == ':') return i;
    return NONE;
}

// Escapes undone: "\n" is a line break, any other "\c" the character c; the raw line
// ends are blanks, as the format reads them.
std::string unescape(std::string_view raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            ++i;
            out += raw[i] == 'n' ? '\n' : raw[i];
        } else {
            out += raw[i] == '\n' ? ' ' : raw[i];
        }
    }
    return out;
}

int lineAt(const Block& block, size_t position) {
    int line = block.line;
    for (size_t i = 0; i < position && i < block.raw.size(); ++i)
        if (block.raw[i] == '\n') ++line;
    return line;
}

// Splits the file into question blocks: a blank line outside braces ends one.
std::vector<Block> blocksOf(const std::string& text) {
    std::vector<Block> blocks;
    Block current;
    std::string picture;
    int depth = 0, number = 0;
    const auto finish = [&] {
        if (!trimmed(current.raw).empty()) blocks.push_back(current);
        current = Block{};
    };
    for (const std::string& line : splitLines(text)) {
        ++number;
        const std::string bare = trimmed(line);
        if (depth == 0 && bare.empty()) {
            finish();
            continue;
        }
        if (startsWith(bare, "//")) {
            if (std::string name = pictureComment(bare); !name.empty()) picture = name;
            continue;
        }
        if (depth == 0 && startsWith(bare, "$CATEGORY:")) continue;
        if (current.raw.empty()) {
            current.line = number;
            current.picture = picture;
            picture.clear();
        } else {
            current.raw += '\n';
        }
        current.raw += line;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\')
                ++i;
            else if (line[i] == '{')
                ++depth;
            else if (line[i] == '}' && depth > 0)
                --depth;
        }
    }
    finish();
    return blocks;
}

struct Answer {
    bool right = false;
    size_t at = 0;  // where its '=' or '~' is in the block
    std::string raw;
};

// What the answers are read with: where they are in the block, and whether the question
// is written in HTML.
struct AnswerContext {
    const Block& block;
    size_t bodyAt;
    bool html;
};

// Plain text, or the text HTML shows when the question is HTML or the text has markup.
std::string textOf(const std::string& raw, bool html) {
    const std::string text = unescape(raw);
    return html || looksLikeHtml(text) ? textOfHtml(text).text : tidyText(text);
}

// "%n%" in front of an answer: its weight, or 0 when there is none.
bool takeWeight(std::string& raw, double* weight) {
    const std::string bare = trimmed(raw);
    if (!startsWith(bare, "%")) return false;
    const size_t end = bare.find('%', 1);
    if (end == NONE) return false;
    *weight = std::atof(bare.substr(1, end - 1).c_str());
    raw = bare.substr(end + 1);
    return true;
}

bool isTrueFalse(const std::string& body, bool* value) {
    std::string word = trimmed(body.substr(0, findUnescaped(body, '#', 0)));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<uint8_t>(c)));
    if (word == "T" || word == "TRUE")
        *value = true;
    else if (word == "F" || word == "FALSE")
        *value = false;
    else
        return false;
    return true;
}

bool refuse(Refusal* refusal, Fault fault, const char* detail = "") {
    refusal->fault = fault;
    refusal->detail = detail;
    return false;
}

// The answers of a "{...}" body into question; false with the refusal's reason.
bool readAnswers(const std::string& body, const AnswerContext& context, Question* question,
                 Refusal* refusal) {
    bool truth = false;
    if (isTrueFalse(body, &truth)) {
        question->answers = trueFalseAnswers();
        question->correct = truth ? 0 : 1;
        return true;
    }
    const std::string bare = trimmed(body);
    const size_t bareAt = context.bodyAt + body.find_first_not_of(" \t\r\n");
    if (bare.empty()) return refuse(refusal, Fault::UNSUPPORTED_TYPE, "essay");
    if (bare[0] == '#') return refuse(refusal, Fault::UNSUPPORTED_TYPE, "numerical");
    if (bare[0] != '=' && bare[0] != '~')
        return refuse(refusal, Fault::UNSUPPORTED_TYPE, "unknown");
    std::vector<Answer> answers;
    bool feedback = false;
    for (size_t i = 0; i < bare.size(); ++i) {
        const char c = bare[i];
        if (c == '\\' && i + 1 < bare.size()) {
            if (!feedback) answers.back().raw += bare.substr(i, 2);
            ++i;
        } else if (c == '=' || c == '~') {
            answers.push_back({c == '=', bareAt + i, ""});
            feedback = false;
        } else if (c == '#') {
            feedback = true;
        } else if (!feedback) {
            answers.back().raw += c;
        }
    }
    int rights = 0, wrongs = 0;
    for (Answer& answer : answers) {
        if (answer.raw.find("->") != NONE)
            return refuse(refusal, Fault::UNSUPPORTED_TYPE, "matching");
        double weight = 0;
        if (takeWeight(answer.raw, &weight)) {
            if (weight >= 100)
                answer.right = true;
            else if (weight > 0)
                return refuse(refusal, Fault::PARTIAL_CREDIT);
        }
        (answer.right ? rights : wrongs) += 1;
    }
    if (wrongs == 0) return refuse(refusal, Fault::UNSUPPORTED_TYPE, "short answer");
    if (rights == 0) return refuse(refusal, Fault::NO_RIGHT_ANSWER);
    if (rights > 1) return refuse(refusal, Fault::SEVERAL_RIGHT_ANSWERS);
    for (const Answer& answer : answers) {
        std::string text = textOf(answer.raw, context.html);
        if (text.empty()) {
            refusal->line = lineAt(context.block, answer.at);
            return refuse(refusal, Fault::EMPTY_ANSWER);
        }
        if (answer.right) question->correct = static_cast<int>(question->answers.size());
        question->answers.push_back(std::move(text));
    }
    return true;
}

// The question's format marker taken off the text before the answers: whether it is HTML.
bool takeFormat(std::string* before) {
    bool html = false;
    for (const char* prefix : {"[html]", "[moodle]", "[plain]", "[markdown]"}) {
        if (startsWith(trimmed(*before), prefix)) {
            html = std::string_view(prefix) == "[html]";
            *before = trimmed(*before).substr(std::string_view(prefix).size());
        }
    }
    return html;
}

// The text before (and after) the answers, markup read as HTML where it has some.
void readText(const Block& block, const std::string& before, const std::string& after, bool html,
              Question* question) {
    std::string text = unescape(before);
    if (!trimmed(after).empty()) text = trimmed(text) + " _____ " + unescape(after);
    if (html || looksLikeHtml(text)) {
        HtmlText read = textOfHtml(text);
        question->text = read.text;
        if (!read.picture.empty()) question->pictureName = read.picture;
    } else {
        question->text = tidyText(text);
    }
    if (question->pictureName.empty()) question->pictureName = block.picture;
}

// Where, in the text after the answers, another question starts (its answers or its
// title), or NONE.
size_t nextQuestionAt(const std::string& raw, size_t from) {
    const size_t brace = findUnescaped(raw, '{', from);
    for (size_t end = raw.find('\n', from); end != NONE && end < brace;
         end = raw.find('\n', end + 1)) {
        const size_t start = raw.find_first_not_of(" \t", end + 1);
        if (start != NONE && raw.compare(start, 2, "::") == 0) return start;
    }
    return brace;
}

void readBlock(const Block& block, QuestionSet* set) {
    const std::string& raw = block.raw;
    Question question;
    question.line = block.line;
    size_t start = raw.find_first_not_of(" \t\n");
    size_t titleAt = NONE, titleEnd = NONE;
    if (startsWith(std::string_view(raw).substr(start), "::")) {
        titleEnd = findTitleEnd(raw, start + 2);
        if (titleEnd == NONE)
            return set->refusals.push_back({block.line, Fault::UNCLOSED_TITLE, ""});
        titleAt = start + 2;
        start = titleEnd + 2;
    }
    const size_t open = findUnescaped(raw, '{', start);
    if (open == NONE) return set->refusals.push_back({block.line, Fault::NO_ANSWERS, ""});
    const size_t close = findUnescaped(raw, '}', open + 1);
    if (close == NONE)
        return set->refusals.push_back({lineAt(block, open), Fault::UNCLOSED_ANSWERS, ""});
    if (const size_t next = nextQuestionAt(raw, close + 1); next != NONE)
        return set->refusals.push_back({lineAt(block, next), Fault::NO_BLANK_LINE, ""});
    std::string before = raw.substr(start, open - start);
    const bool html = takeFormat(&before);
    if (titleAt != NONE) question.title = textOf(raw.substr(titleAt, titleEnd - titleAt), html);
    Refusal refusal{lineAt(block, open), Fault::NO_ANSWERS, ""};
    if (!readAnswers(raw.substr(open + 1, close - open - 1), {block, open + 1, html}, &question,
                     &refusal))
        return set->refusals.push_back(refusal);
    readText(block, before, raw.substr(close + 1), html, &question);
    if (question.text.empty()) return set->refusals.push_back({block.line, Fault::EMPTY_TEXT, ""});
    set->questions.push_back(question);
}

}  // namespace

QuestionSet readGift(const std::string& text) {
    QuestionSet set;
    for (const Block& block : blocksOf(text)) readBlock(block, &set);
    return set;
}

}  // namespace quizlib
