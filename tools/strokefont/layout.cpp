#include "tools/strokefont/layout.h"

#include "tools/strokefont/missing_glyphs.h"

namespace tools::strokefont {

namespace {

constexpr size_t SLOTS = 96;  // ASCII 0x20 to 0x7F

// The ASCII slots of the Cyrillic font that hold the letters of each CP866 run;
// '*' marks a letter it lacks, composed in its place.
constexpr const char* CAPITALS = "ABVGD[HZI*KLMNOPRSTYFX`JQW]$_CU^";  // А to Я, 0x80
constexpr const char* SMALL_A_TO_PE = "abvgd{hzieklmnop";             // а to п, 0xA0
constexpr const char* SMALL_ER_TO_YA = "rstyfx%jqw|&~*u}";            // р to я, 0xE0
constexpr int BOX_FIRST = 0xB0;  // box drawing, shades and blocks up to 0xDF
constexpr int BOX_LAST = 0xDF;
constexpr int DELETE = 0x7F;

const Glyph& slot(const std::vector<Glyph>& font, char ascii) {
    return font[ascii - 0x20];
}

// The letter each run lacks: Й among the capitals, э among the small letters.
Glyph composed(const std::vector<Glyph>& cyrillic, const char* run) {
    if (run == CAPITALS) {
        return withBreve(slot(cyrillic, 'I'), slot(cyrillic, 'e'), slot(cyrillic, 'i'));
    }
    return mirroredWithBar(slot(cyrillic, 's'), slot(cyrillic, 'C'));
}

void appendRun(const std::vector<Glyph>& cyrillic, const char* run, std::vector<Glyph>* glyphs) {
    for (const char* c = run; *c != '\0'; ++c) {
        glyphs->push_back(*c == '*' ? composed(cyrillic, run) : slot(cyrillic, *c));
    }
}

}  // namespace

bool cp866Glyphs(const std::vector<Glyph>& latin, const std::vector<Glyph>& cyrillic,
                 std::vector<Glyph>* glyphs, std::string* error) {
    if (latin.size() != SLOTS || cyrillic.size() != SLOTS) {
        *error = "a Hershey font does not hold the 96 ASCII slots";
        return false;
    }
    for (int code = FIRST_CODE; code < DELETE; ++code) glyphs->push_back(latin[code - FIRST_CODE]);
    glyphs->push_back(plainBox());
    appendRun(cyrillic, CAPITALS, glyphs);
    appendRun(cyrillic, SMALL_A_TO_PE, glyphs);
    for (int code = BOX_FIRST; code <= BOX_LAST; ++code) glyphs->push_back(plainBox());
    appendRun(cyrillic, SMALL_ER_TO_YA, glyphs);
    const Glyph& dot = slot(latin, '.');
    glyphs->push_back(withDots(slot(cyrillic, '['), dot));
    glyphs->push_back(withDots(slot(cyrillic, '{'), dot));
    return true;
}

}  // namespace tools::strokefont
