/*
 * Copies the text byte by byte in one pass, so the ampersand of an entity just written is not
 * escaped again and UTF-8 characters stay whole.
 */
#include "quizlib/markup_text.h"

namespace quizlib {

std::string escapedXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace quizlib
