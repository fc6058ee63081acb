/*
 * Lets libxml2 build a tree from the HTML, then walks it once in document order, gathering the raw
 * text and the first picture together. Block elements and <br> add line breaks generously during
 * the walk, and tidyText makes the final text from the result.
 */
#include "quizlib/html_text.h"

#include <libxml/HTMLparser.h>

#include <cctype>
#include <cstring>

#include "quizlib/text_lines.h"

namespace quizlib {

namespace {

constexpr const char* PLUGIN_PREFIX = "@@PLUGINFILE@@/";
constexpr const char* BLOCKS[] = {"p",  "div", "li", "ul", "ol",    "h1",  "h2",        "h3",
                                  "h4", "h5",  "h6", "tr", "table", "pre", "blockquote"};

bool isBlock(const char* name) {
    for (const char* block : BLOCKS)
        if (std::strcmp(name, block) == 0) return true;
    return false;
}

std::string unescapedUrl(const std::string& url) {
    std::string out;
    for (size_t i = 0; i < url.size(); ++i) {
        // Needs two hex digits after the '%', which also keeps std::stoi from throwing: "a%20b"
        // becomes "a b", while "100%" stays as it is.
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(uint8_t(url[i + 1])) &&
            std::isxdigit(uint8_t(url[i + 2]))) {
            out += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += url[i];
        }
    }
    return out;
}

// Siblings are taken by the loop and children by recursion, so the call depth follows the nesting,
// not the length. A null node is an empty list.
void walk(xmlNode* node, std::string& text, std::string& picture) {
    for (; node != nullptr; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content != nullptr) text += reinterpret_cast<const char*>(node->content);
            continue;
        }
        if (node->type != XML_ELEMENT_NODE) continue;
        const char* name = reinterpret_cast<const char*>(node->name);
        // Skips the element with its children, so code and style rules never reach the text.
        if (std::strcmp(name, "script") == 0 || std::strcmp(name, "style") == 0) continue;
        if (std::strcmp(name, "br") == 0) text += '\n';
        // An <img> without a src, or with an empty one, leaves picture empty, and a later <img>
        // can still fill it.
        if (std::strcmp(name, "img") == 0 && picture.empty()) {
            xmlChar* src = xmlGetProp(node, reinterpret_cast<const xmlChar*>("src"));
            if (src != nullptr) {
                std::string url = reinterpret_cast<const char*>(src);
                // xmlGetProp hands over a copy that the caller must free; url has its own copy by
                // now.
                xmlFree(src);
                if (startsWith(url, PLUGIN_PREFIX)) url.erase(0, std::strlen(PLUGIN_PREFIX));
                picture = unescapedUrl(url);
            }
        }
        const bool block = isBlock(name);
        // A break on both sides parts a block from text before and after it: "<p>a</p><p>b</p>"
        // gives "\na\n\nb\n" before tidying.
        if (block) text += '\n';
        walk(node->children, text, picture);
        if (block) text += '\n';
    }
}

}  // namespace

HtmlText textOfHtml(const std::string& html) {
    HtmlText out;
    if (trimmed(html).empty()) return out;
    htmlDocPtr document =
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (document == nullptr) return {tidyText(html), ""};
    std::string text;
    walk(xmlDocGetRootElement(document), text, out.picture);
    xmlFreeDoc(document);
    out.text = tidyText(text);
    return out;
}

bool looksLikeHtml(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<uint8_t>(c)));
    // "<p>" and "<p " are listed apart so that "<pre>" does not count as a paragraph. The search
    // is on the lowercased copy, so "<BR>" matches too.
    for (const char* tag : {"<img", "<p>", "<p ", "<br", "<div"})
        if (lower.find(tag) != std::string::npos) return true;
    return false;
}

}  // namespace quizlib
