/*
 * Draws bar charts as SVG text for embedding in a page. columnChart and rowChart scale their bars
 * to the largest count and put them together from the same small rect and text builders, while
 * histogram makes bars from raw values for either of them. Positions are whole numbers in viewBox
 * units, and text widths are estimated from the character count, since no font is measured.
 */
#include "results/svg_charts.h"

#include <algorithm>

#include "library/markup_text.h"

namespace results {

namespace {

constexpr int CHART_WIDTH = 320;  // every column chart, so that they scale alike
constexpr int COLUMN_GAP = 8;
constexpr int PLOT_HEIGHT = 120;
constexpr int LABEL_ROOM = 20;  // under the columns
constexpr int COUNT_ROOM = 16;  // above the tallest
constexpr int ROW_HEIGHT = 16;
constexpr int ROW_LABEL_WIDTH = 64;  // at the least
constexpr int ROW_PLOT_WIDTH = 120;
constexpr int FONT_PX = 11;
constexpr double CHAR_PX = 7;       // a character of the 11 px sans font, at the widest digit
constexpr size_t LABEL_CHARS = 18;  // longer row labels are cut with "…"

// Starts at 1 because the result is a divisor: no bars, or only zero counts, must not give 0.
int tallest(const std::vector<Bar>& bars) {
    int most = 1;
    for (const Bar& b : bars) most = std::max(most, b.count);
    return most;
}

// Only a viewBox is given, no width or height, so the page decides the size. The caller adds the
// closing tag.
std::string svgStart(const std::string& title, int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" viewBox=\"0 0 " +
           std::to_string(width) + " " + std::to_string(height) + "\" aria-label=\"" +
           escaped(title) + "\"><title>" + escaped(title) + "</title>";
}

std::string rect(int x, int y, int width, int height, const std::string& colour) {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + colour +
           "\"/>";
}

std::string text(int x, int y, const std::string& anchor, const std::string& content) {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"" +
           anchor + "\">" + escaped(content) + "</text>";
}

// 1, 2, 5, 10, 20, 50, ... the first that keeps the bins within maxBins.
int roundWidth(int largest, int maxBins) {
    // The strict > leaves room for the bin of largest itself. For 47 and 10 bins, widths 1 and 2
    // reach 10 and 20, and 5 reaches 50, so 47 / 5 + 1 = 10 bins. maxBins must be positive, or no
    // width passes.
    for (int scale = 1;; scale *= 10)
        for (int step : {1, 2, 5})
            if (step * scale * maxBins > largest) return step * scale;
}

size_t characters(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

int textWidth(const std::string& utf8) {
    return int(CHAR_PX * double(characters(utf8)) + 0.5);
}

std::string cutLabel(const std::string& utf8) {
    if (characters(utf8) <= LABEL_CHARS) return utf8;
    std::string out;
    size_t n = 0;
    for (char c : utf8) {
        // Stops at the first byte of the 18th character, so 17 whole characters and the "…" remain
        // and no UTF-8 sequence is split.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++n == LABEL_CHARS) break;
        out += c;
    }
    return out + "…";
}

// A count wider than its column is written smaller, so that it stays whole.
std::string countText(int x, int y, int room, int count) {
    const std::string digits = std::to_string(count);
    const int width = textWidth(digits);
    std::string svg = text(x, y, "middle", digits);
    if (width <= room) return svg;
    // Shrinks in proportion, but not below 6: 1000 is taken as 28 wide, and in a room of 23 gets
    // 11 * 23 / 28 = 9.
    const int size = std::max(6, FONT_PX * room / width);
    // Position 5 is just after "<text", so text() must go on starting with that tag.
    return svg.insert(5, " font-size=\"" + std::to_string(size) + "\"");
}

}  // namespace

std::string escaped(const std::string& text) {
    return library::escapedMarkup(text);
}

std::string columnChart(const std::string& title, const std::vector<Bar>& bars) {
    const int n = std::max<int>(1, static_cast<int>(bars.size()));
    const int width = CHART_WIDTH;
    // Ten bars get 312 / 10 - 8 = 23 each; four would get 70 and are held to 60. The width stays
    // positive up to 34 bars.
    const int columnWidth = std::min(60, (CHART_WIDTH - COLUMN_GAP) / n - COLUMN_GAP);
    const int left = (CHART_WIDTH - n * columnWidth - (n - 1) * COLUMN_GAP) / 2;  // centred
    const int height = COUNT_ROOM + PLOT_HEIGHT + LABEL_ROOM;
    const int most = tallest(bars);
    std::string svg = svgStart(title, width, height);
    svg += "<line x1=\"0\" y1=\"" + std::to_string(COUNT_ROOM + PLOT_HEIGHT) + "\" x2=\"" +
           std::to_string(width) + "\" y2=\"" + std::to_string(COUNT_ROOM + PLOT_HEIGHT) +
           "\" stroke=\"#888\"/>";
    for (size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        const int h = b.count * PLOT_HEIGHT / most;
        const int x = left + int(i) * (columnWidth + COLUMN_GAP);
        const int top = COUNT_ROOM + PLOT_HEIGHT - h;
        svg += rect(x, top, columnWidth, h, b.colour);
        // A count may also use the gap beside its column, half on each side, before it is made
        // smaller.
        svg += countText(x + columnWidth / 2, top - 4, columnWidth + COLUMN_GAP, b.count);
        svg += text(x + columnWidth / 2, height - 5, "middle", b.label);
    }
    return svg + "</svg>";
}

std::string rowChart(const std::string& title, const std::vector<Bar>& bars) {
    const int n = static_cast<int>(bars.size());
    const int most = tallest(bars);
    int labelWidth = ROW_LABEL_WIDTH;
    // Measured on the cut label, the one drawn, so a long name cannot widen the chart past 18
    // characters.
    for (const Bar& b : bars) labelWidth = std::max(labelWidth, textWidth(cutLabel(b.label)) + 6);
    const int width = labelWidth + ROW_PLOT_WIDTH + textWidth(std::to_string(most)) + 6;
    // A chart without bars still gets the height of one row, as a viewBox of height 0 shows
    // nothing.
    std::string svg = svgStart(title, width, std::max(1, n) * ROW_HEIGHT);
    for (int i = 0; i < n; ++i) {
        const Bar& b = bars[size_t(i)];
        const int y = i * ROW_HEIGHT;
        // Small counts round down to 0 (1 of 300 gives 120 / 300), so each bar, even for a count
        // of 0, is at least 1 wide.
        const int w = std::max(1, b.count * ROW_PLOT_WIDTH / most);
        svg += text(labelWidth - 4, y + 12, "end", cutLabel(b.label));
        svg += rect(labelWidth, y + 3, w, ROW_HEIGHT - 5, b.colour);
        svg += text(labelWidth + w + 3, y + 12, "start", std::to_string(b.count));
    }
    return svg + "</svg>";
}

// Each bar is labelled with the lowest value of its bin. No values give a single bar "0" with
// count 0, and negative values are counted in the first bin.
std::vector<Bar> histogram(const std::vector<int>& values, int maxBins, const std::string& colour) {
    int largest = 0;
    for (int v : values) largest = std::max(largest, v);
    const int width = roundWidth(largest, maxBins);
    std::vector<Bar> bars(size_t(largest / width + 1));
    for (size_t i = 0; i < bars.size(); ++i) bars[i] = {std::to_string(int(i) * width), 0, colour};
    for (int v : values) ++bars[size_t(std::max(0, v) / width)].count;
    return bars;
}

}  // namespace results
