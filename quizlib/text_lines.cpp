/*
 * Byte-wise helpers that cut, check and trim text. They look for ASCII bytes, which never occur
 * inside a multi-byte UTF-8 character, so no character is split.
 */
#include "quizlib/text_lines.h"

#include <vector>

#include "platform/charset/cp866.h"

namespace quizlib {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    size_t start = 0;
    // A line feed at the very end opens no further line: "a\n" gives one line and "a\n\n" gives
    // two.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

int firstNonUtf8Line(std::string_view text) {
    std::vector<uint32_t> codePoints;
    int line = 1;
    size_t start = 0;
    // The last pass may see an empty piece at start == size, where substr is still valid; start
    // then becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!platform::charset::decodeUtf8(std::string(text.substr(start, end - start)),
                                           &codePoints))
            return line;
        ++line;
        start = end + 1;
    }
    return 0;
}

std::string trimmed(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && (isBlank(text[first]) || text[first] == '\n')) ++first;
    while (last > first && (isBlank(text[last - 1]) || text[last - 1] == '\n')) --last;
    return std::string(text.substr(first, last - first));
}

std::string tidyText(std::string_view text) {
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string paragraph;
        // A run of blanks is only noted here and written before the next character, so none leads
        // or trails: " a \t b " becomes "a b".
        bool blank = false;
        for (char c : text.substr(start, end - start)) {
            if (isBlank(c)) {
                blank = true;
                continue;
            }
            if (blank && !paragraph.empty()) paragraph += ' ';
            blank = false;
            paragraph += c;
        }
        if (!paragraph.empty()) out += (out.empty() ? "" : "\n") + paragraph;
        start = end + 1;
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of text, so a text shorter than prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

std::string pictureComment(std::string_view line) {
    std::string rest = trimmed(line);
    if (!startsWith(rest, "//")) return "";
    // Trimming after each part lets "//picture:a" and "//  picture:  a" give the same name.
    rest = trimmed(std::string_view(rest).substr(2));
    if (!startsWith(rest, "picture:")) return "";
    return trimmed(std::string_view(rest).substr(8));
}

}  // namespace quizlib
