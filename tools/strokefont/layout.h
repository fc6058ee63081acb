#pragma once
// The small stroked font's characters in CP866 order, 0x20 to 0xF1: Latin from the
// simplex Roman font, Cyrillic from the simplex Cyrillic font, box drawing and the
// rest as a plain box.
#include <string>
#include <vector>

#include "tools/strokefont/jhf.h"

namespace tools::strokefont {

constexpr int FIRST_CODE = 0x20;
constexpr int LAST_CODE = 0xF1;

// Both fonts hold 96 glyphs, one for each ASCII slot 0x20 to 0x7F; false with *error
// set when either does not.
bool cp866Glyphs(const std::vector<Glyph>& latin, const std::vector<Glyph>& cyrillic,
                 std::vector<Glyph>* glyphs, std::string* error);

}  // namespace tools::strokefont
