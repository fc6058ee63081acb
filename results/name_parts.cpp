/*
 * Takes a name field apart at its blanks, decides from the last one or two words whether a group
 * follows the name, and joins each side again with single blanks. The tests run on the CP866
 * bytes, where a letter is one byte, so the conversion to UTF-8 must stay the last step.
 */
#include "results/name_parts.h"

#include <string_view>
#include <vector>

#include "platform/charset/cp866.h"

namespace results {

namespace {

// The words are views into text, so the string behind it must outlive them; a run of blanks gives
// no empty word.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

bool startsWithDigit(std::string_view word) {
    return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

bool allDigits(std::string_view word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string joined(const std::vector<std::string_view>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i == from ? "" : " ") + std::string(words[i]);
    return out;
}

std::string utf8(const std::string& cp866Text) {
    return platform::charset::toUtf8(cp866Text.data(), cp866Text.size());
}

}  // namespace

NameParts splitName(const std::string& cp866Name) {
    const std::vector<std::string_view> words = wordsOf(cp866Name);
    size_t groupWords = 0;
    const size_t n = words.size();
    // "Иванов Пётр 10 Б" gives two group words. Asking for three words, or two in the next case,
    // leaves at least one for the name, so a field of just "11" stays a name.
    if (n >= 3 && allDigits(words[n - 2]) && words[n - 1].size() == 1 &&
        !startsWithDigit(words[n - 1]))
        groupWords = 2;
    else if (n >= 2 && startsWithDigit(words[n - 1]))
        groupWords = 1;
    std::string name = joined(words, 0, n - groupWords);
    // With a group split off, "Иванов, 9А" loses its comma; a field without a group keeps its
    // punctuation.
    if (groupWords > 0)
        while (!name.empty() && (name.back() == ',' || name.back() == ';')) name.pop_back();
    return {utf8(name), utf8(joined(words, n - groupWords, n))};
}

}  // namespace results
