#pragma once
// Reading a Hershey font in the .jhf text form: one record per glyph, in order from
// the file's first slot. Leaves out the glyph ids, which the font files do not keep unique.
#include <string>
#include <vector>

namespace tools::strokefont {

struct Point {
    int x = 0;  // font units, 0 the glyph's centre
    int y = 0;  // font units, growing downward
};
using Stroke = std::vector<Point>;  // one pen-down polyline

struct Glyph {
    int left = 0;  // left and right extent: the glyph advances by right - left
    int right = 0;
    std::vector<Stroke> strokes;
};

// Reads every record of the file at path; false with *error set when the file is
// missing or a record is cut short or malformed.
bool readJhf(const std::string& path, std::vector<Glyph>* glyphs, std::string* error);

}  // namespace tools::strokefont
