/*
 * Formats doubles through snprintf and puts the wanted decimal mark in afterwards; the versions
 * for a Figure build on this and give a dash when the value is not known.
 */
#include "results/number_text.h"

#include <cmath>
#include <cstdio>

namespace results {

std::string fixed(double value, int decimals, Decimal mark) {
    char text[64];
    // No "-0.00" for a value that rounds to zero.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = static_cast<char>(mark);
    return out;
}

std::string fixed(const Figure& figure, int decimals, Decimal mark) {
    return figure.known ? fixed(figure.value, decimals, mark) : "—";
}

std::string compact(const Figure& figure, Decimal mark) {
    if (!figure.known) return "—";
    std::string text = fixed(figure.value, 1, mark);
    // With one decimal the last two bytes are the mark and its digit: 12.0 becomes "12", 12.5
    // stays.
    if (text.ends_with("0")) text.resize(text.size() - 2);
    return text;
}

}  // namespace results
