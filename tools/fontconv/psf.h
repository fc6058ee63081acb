#pragma once
// Reading a gzip-compressed PSF 1 console font: 256 glyphs of 8 pixels a row.
// Leaves out PSF 2, 512-glyph fonts and the Unicode table.
#include <cstdint>
#include <string>
#include <vector>

namespace tools::fontconv {

struct Font {
    int height = 0;               // rows of each glyph
    std::vector<uint8_t> glyphs;  // 256 * height bytes, glyph by glyph, bit 7 leftmost
};

// Reads the font at path; false with *error set when it is missing or not a PSF 1
// font of 256 glyphs.
bool readPsf(const std::string& path, Font* font, std::string* error);

}  // namespace tools::fontconv
