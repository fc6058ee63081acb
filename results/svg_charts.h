#pragma once
// The report's charts as inline SVG: bars with a label under each and its count
// above, drawn to a fixed viewBox that the page scales.
#include <string>
#include <vector>

namespace results {

struct Bar {
    std::string label;   // under the bar (UTF-8, escaped here)
    int count = 0;       // its height, written above it
    std::string colour;  // CSS colour
};

// A column chart; title is the SVG's accessible name.
std::string columnChart(const std::string& title, const std::vector<Bar>& bars);
// Horizontal bars, one per row with its label on the left: the frames a task's
// students chose.
std::string rowChart(const std::string& title, const std::vector<Bar>& bars);

// Counts of values in bins of a round width that gives at most maxBins bins from 0;
// labels are the bins' lower ends.
std::vector<Bar> histogram(const std::vector<int>& values, int maxBins, const std::string& colour);

// Text for HTML: &, <, >, " and ' as entities.
std::string escaped(const std::string& text);

}  // namespace results
