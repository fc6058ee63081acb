// A record is 5 characters of id, 3 of vertex count N (the extent pair included) and
// N character pairs, each character standing for its code minus 'R'; the pair " R"
// lifts the pen. A record may run on over line breaks, so it is read by count.
#include "tools/strokefont/jhf.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace tools::strokefont {

namespace {

constexpr int ID_CHARS = 5;
constexpr int COUNT_CHARS = 3;

int coordinate(char c) {
    return c - 'R';
}

// The file without its line breaks, so that records can be read by count.
std::string joinedLines(std::ifstream& in) {
    std::string all, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        all += line;
    }
    return all;
}

bool readCount(const std::string& text, size_t at, int* count) {
    std::string digits = text.substr(at, COUNT_CHARS);
    size_t first = digits.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    for (size_t i = first; i < digits.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return false;
    }
    *count = std::stoi(digits.substr(first));
    return *count >= 1;
}

Glyph glyphFromPairs(const std::string& pairs) {
    Glyph glyph{coordinate(pairs[0]), coordinate(pairs[1]), {}};
    Stroke stroke;
    for (size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            if (!stroke.empty()) glyph.strokes.push_back(stroke);
            stroke.clear();
            continue;
        }
        stroke.push_back({coordinate(pairs[i]), coordinate(pairs[i + 1])});
    }
    if (!stroke.empty()) glyph.strokes.push_back(stroke);
    return glyph;
}

}  // namespace

bool readJhf(const std::string& path, std::vector<Glyph>* glyphs, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be opened";
        return false;
    }
    std::string text = joinedLines(in);
    size_t at = 0;
    while (at < text.size()) {
        int count = 0;
        size_t pairsAt = at + ID_CHARS + COUNT_CHARS;
        if (pairsAt > text.size() || !readCount(text, at + ID_CHARS, &count) ||
            pairsAt + 2 * static_cast<size_t>(count) > text.size()) {
            std::ostringstream where;
            where << path << ": record " << glyphs->size() << " is malformed or cut short";
            *error = where.str();
            return false;
        }
        glyphs->push_back(glyphFromPairs(text.substr(pairsAt, 2 * static_cast<size_t>(count))));
        at = pairsAt + 2 * static_cast<size_t>(count);
    }
    return true;
}

}  // namespace tools::strokefont
