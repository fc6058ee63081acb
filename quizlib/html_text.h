#pragma once
// The text a reader sees in a piece of HTML (paragraphs and line breaks kept, tags and
// entities resolved) and the first picture it shows, through libxml2's HTML parser.
#include <string>

namespace quizlib {

struct HtmlText {
    std::string text;     // tidied, paragraphs joined by '\n'
    std::string picture;  // the first <img>'s src, "@@PLUGINFILE@@/" and %-escapes undone
};

HtmlText textOfHtml(const std::string& html);
// Whether plain text holds markup worth reading as HTML (<img, <p, <br, <div).
bool looksLikeHtml(const std::string& text);

}  // namespace quizlib
