/*
 * Builds the whole export in memory as one string, in Moodle XML or in GIFT, from the same list of
 * questions. Text passes through an escaping step on its way out, htmlOf and escapedMarkup for
 * XML, escapedGift for GIFT. The XML embeds a picture when png holds bytes, while GIFT only names
 * it, when pictureName is set.
 */
#include "quizlib/question_writers.h"

#include "library/base64.h"
#include "library/markup_text.h"

namespace quizlib {

namespace {

constexpr size_t NAME_BYTES = 40;

// Paragraphs as HTML <p> elements.
std::string htmlOf(const std::string& text) {
    std::string html;
    size_t start = 0;
    // The <= lets the loop run once for empty text, giving "<p></p>"; "a\nb" gives
    // "<p>a</p><p>b</p>".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        html += "<p>" + library::escapedMarkup(text.substr(start, end - start)) + "</p>";
        start = end + 1;
    }
    return html;
}

// A line break becomes a backslash and an n. A backslash in the text is itself doubled, so the two
// cannot be confused when read back.
std::string escapedGift(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string nameOf(const Question& question) {
    if (!question.title.empty()) return question.title;
    std::string name = question.text.substr(0, question.text.find('\n'));
    if (name.size() <= NAME_BYTES) return name;
    // The name is longer than 40 bytes here, so name[40] exists. After one ASCII letter, two-byte
    // characters fill bytes 1-2 up to 39-40; byte 40 is then a second half, and the cut moves back
    // to 39.
    size_t cut = NAME_BYTES;
    while (cut > 0 && (static_cast<uint8_t>(name[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return name.substr(0, cut);
}

std::string moodleXmlOf(const std::vector<ExportedQuestion>& questions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const ExportedQuestion& e : questions) {
        const Question& q = e.question;
        std::string text = htmlOf(q.text);
        if (!e.png.empty())
            text += "<p><img src=\"@@PLUGINFILE@@/" + library::escapedMarkup(e.pictureName) +
                    "\" alt=\"\"></p>";
        xml += "  <question type=\"multichoice\">\n";
        xml += "    <name><text>" + library::escapedMarkup(nameOf(q)) + "</text></name>\n";
        xml += "    <questiontext format=\"html\">\n      <text>" + library::escapedMarkup(text) +
               "</text>\n";
        if (!e.png.empty())
            xml += "      <file name=\"" + library::escapedMarkup(e.pictureName) +
                   "\" path=\"/\" encoding=\"base64\">" + library::encodeBase64(e.png) +
                   "</file>\n";
        xml += "    </questiontext>\n";
        xml +=
            "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    "
            "<hidden>0</hidden>\n";
        // The answers stay in the order of the task, since shuffling is turned off.
        xml += "    <single>true</single>\n    <shuffleanswers>0</shuffleanswers>\n";
        xml += "    <answernumbering>none</answernumbering>\n";
        for (size_t i = 0; i < q.answers.size(); ++i)
            xml += std::string("    <answer fraction=\"") + (int(i) == q.correct ? "100" : "0") +
                   "\" format=\"html\"><text>" + library::escapedMarkup(htmlOf(q.answers[i])) +
                   "</text></answer>\n";
        xml += "  </question>\n";
    }
    return xml + "</quiz>\n";
}

std::string giftOf(const std::vector<ExportedQuestion>& questions) {
    std::string gift;
    for (const ExportedQuestion& e : questions) {
        const Question& q = e.question;
        // An empty line parts the questions in GIFT; each block already ends in a line break, so
        // one more is enough.
        if (!gift.empty()) gift += '\n';
        if (!e.pictureName.empty()) gift += "// picture: " + e.pictureName + '\n';
        // An untitled question gets no title here, whereas the XML falls back on nameOf.
        if (!q.title.empty()) gift += "::" + escapedGift(q.title) + "::";
        gift += escapedGift(q.text) + " {\n";
        for (size_t i = 0; i < q.answers.size(); ++i)
            gift += std::string(int(i) == q.correct ? "=" : "~") + escapedGift(q.answers[i]) + '\n';
        gift += "}\n";
    }
    return gift;
}

}  // namespace quizlib
