/*
 * Parses the text into a libxml2 tree and turns each question element directly under the quiz root
 * into either a Question or one Refusal, so a bad question does not stop those after it.
 * readQuestion settles the type first, then reads the text, the choices and the picture, in that
 * order. Everything kept is copied into std::string, which is why the tree can be freed before the
 * set is returned.
 */
#include "quizlib/moodle_xml_reader.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>

#include "library/base64.h"
#include "quizlib/html_text.h"
#include "quizlib/text_lines.h"
#include "quizlib/true_false.h"

namespace quizlib {

namespace {

const xmlChar* name(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// The type is tested first because children of an element also include text and comment nodes.
// Names are compared with their case.
bool named(const xmlNode* node, const char* element) {
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, name(element)) == 0;
}

// A null node gives null, so calls can be nested: child(child(node, "name"), "text") needs no
// check in between.
xmlNode* child(const xmlNode* node, const char* element) {
    if (node == nullptr) return nullptr;
    for (xmlNode* c = node->children; c != nullptr; c = c->next)
        if (named(c, element)) return c;
    return nullptr;
}

std::string content(const xmlNode* node) {
    if (node == nullptr) return "";
    // libxml2 allocates this copy for the caller, so it is freed here once its bytes are in a
    // std::string. Entities and CDATA are already resolved, which leaves the HTML source of a
    // <text>.
    xmlChar* text = xmlNodeGetContent(node);
    std::string out = text == nullptr ? "" : reinterpret_cast<const char*>(text);
    xmlFree(text);
    return out;
}

std::string attribute(const xmlNode* node, const char* attributeName) {
    xmlChar* value = xmlGetProp(node, name(attributeName));
    // A missing attribute and an empty one both come out as "".
    std::string out = value == nullptr ? "" : reinterpret_cast<const char*>(value);
    xmlFree(value);
    return out;
}

int lineOf(const xmlNode* node) {
    return static_cast<int>(xmlGetLineNo(node));
}

// The <text> of an element, read as HTML unless its format says otherwise.
HtmlText textOf(const xmlNode* element) {
    const std::string text = content(child(element, "text"));
    const std::string format = attribute(element, "format");
    // Text marked with another format, such as plain_text, is still read as HTML if it looks like
    // it; otherwise it is tidied as it stands and names no picture.
    if (format == "html" || format == "moodle_auto_format" || format.empty() || looksLikeHtml(text))
        return textOfHtml(text);
    return {tidyText(text), ""};
}

struct Answer {
    double fraction = 0;
    std::string text;
};

std::vector<Answer> answersOf(const xmlNode* question) {
    std::vector<Answer> answers;
    for (xmlNode* c = question->children; c != nullptr; c = c->next)
        if (named(c, "answer"))
            answers.push_back({std::atof(attribute(c, "fraction").c_str()), textOf(c).text});
    return answers;
}

// The embedded file the question text's picture names, into question.
bool takePicture(const xmlNode* questionText, const std::string& picture, Question* question,
                 Refusal* refusal) {
    // The name is kept even when no file element matches, so the picture can be looked for beside
    // the questions.
    question->pictureName = picture;
    for (xmlNode* c = questionText->children; c != nullptr; c = c->next) {
        if (!named(c, "file") || attribute(c, "name") != picture) continue;
        // A matching file that does not decode refuses the question; it is not taken for a picture
        // that was left out.
        if (!library::decodeBase64(content(c), &question->pictureBytes)) {
            *refusal = {lineOf(c), Fault::BAD_EMBEDDED_FILE, picture};
            return false;
        }
        return true;
    }
    return true;  // not embedded: a file beside the questions
}

bool readChoices(const xmlNode* node, bool trueFalse, Question* question, Refusal* refusal) {
    const std::vector<Answer> answers = answersOf(node);
    int rights = 0;
    for (const Answer& answer : answers) {
        // Zero and negative fractions count as wrong answers, and so does a missing fraction,
        // which atof reads as 0. Two answers at 50 are refused here as partial credit, before the
        // count of right ones is looked at.
        if (answer.fraction > 0 && answer.fraction < 100) {
            *refusal = {question->line, Fault::PARTIAL_CREDIT, ""};
            return false;
        }
        if (answer.fraction >= 100) ++rights;
    }
    if (answers.size() < 2 || rights != 1) {
        // The lack of answers is named first: a lone answer at 100 is NO_ANSWERS, although it has
        // its right one.
        const Fault fault = answers.size() < 2 ? Fault::NO_ANSWERS
                            : rights == 0      ? Fault::NO_RIGHT_ANSWER
                                               : Fault::SEVERAL_RIGHT_ANSWERS;
        *refusal = {question->line, fault, ""};
        return false;
    }
    if (trueFalse) {
        for (const Answer& answer : answers)
            if (answer.fraction >= 100) question->correct = answer.text == "true" ? 0 : 1;
        question->answers = trueFalseAnswers();
        return true;
    }
    for (const Answer& answer : answers) {
        // The size before the push is the index this answer is about to get.
        if (answer.fraction >= 100) question->correct = static_cast<int>(question->answers.size());
        question->answers.push_back(answer.text);
    }
    return true;
}

void readQuestion(const xmlNode* node, QuestionSet* set) {
    const std::string type = attribute(node, "type");
    if (type == "category") return;
    Question question;
    question.line = lineOf(node);
    if (type != "multichoice" && type != "truefalse") {
        set->refusals.push_back({question.line, Fault::UNSUPPORTED_TYPE, type});
        return;
    }
    if (type == "multichoice") {
        const std::string single = trimmed(content(child(node, "single")));
        // Several right answers may be ticked in such a question. Without a <single> element the
        // question passes as one with a single choice.
        if (single == "false" || single == "0") {
            set->refusals.push_back({question.line, Fault::UNSUPPORTED_TYPE, "multichoice"});
            return;
        }
    }
    const std::string name = tidyText(content(child(child(node, "name"), "text")));
    const xmlNode* questionText = child(node, "questiontext");
    const HtmlText text = questionText == nullptr ? HtmlText{} : textOf(questionText);
    question.text = text.text;
    // A name that only repeats the text's start, as the platforms make one, is no title.
    if (!startsWith(question.text, name)) question.title = name;
    Refusal refusal;
    // The choices go first and || stops at the first failure, so refusal holds one reason and the
    // question gets one line in the report.
    if (!readChoices(node, type == "truefalse", &question, &refusal) ||
        (!text.picture.empty() && !takePicture(questionText, text.picture, &question, &refusal))) {
        set->refusals.push_back(refusal);
        return;
    }
    if (question.text.empty()) {
        set->refusals.push_back({question.line, Fault::EMPTY_TEXT, ""});
        return;
    }
    set->questions.push_back(question);
}

}  // namespace

QuestionSet readMoodleXml(const std::string& text) {
    QuestionSet set;
    // Clears what an earlier parse left, so the error read below can only come from this one.
    xmlResetLastError();
    // The flags forbid fetching over the network and keep libxml2 from printing its own messages;
    // the error goes into the refusal instead.
    xmlDocPtr document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (document == nullptr) {
        const xmlError* error = xmlGetLastError();
        std::string words = error != nullptr && error->message != nullptr ? error->message : "";
        while (!words.empty() && words.back() == '\n') words.pop_back();
        set.refusals.push_back({error != nullptr ? error->line : 1, Fault::NOT_XML, words});
        return set;
    }
    const xmlNode* root = xmlDocGetRootElement(document);
    if (root == nullptr || !named(root, "quiz")) {
        // Well-formed XML with another root is refused as well, with the element that was looked
        // for as the detail.
        set.refusals.push_back({root == nullptr ? 1 : lineOf(root), Fault::NOT_XML, "<quiz>"});
    } else {
        for (xmlNode* c = root->children; c != nullptr; c = c->next)
            if (named(c, "question")) readQuestion(c, &set);
    }
    xmlFreeDoc(document);
    return set;
}

bool looksLikeXml(const std::string& text) {
    // A UTF-8 byte order mark would hide the first tag from the comparison, so it is cut off
    // before the blanks are trimmed.
    const std::string start = trimmed(startsWith(text, "\xEF\xBB\xBF") ? text.substr(3) : text);
    return startsWith(start, "<?xml") || startsWith(start, "<quiz");
}

}  // namespace quizlib
