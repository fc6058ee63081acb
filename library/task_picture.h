#pragma once
// A task drawn from its library record without the emulated PC: the palette, the
// pictures and the text lines as the test screen draws them, into the colour numbers
// of a 640 x 200, 350 or 480 screen; then, for the report, the answer frames marked
// with their numbers and the whole scaled to a small 4:3 RGB image.
#include <array>
#include <cstdint>
#include <vector>

#include "library/record_view.h"

namespace library {

struct TaskScreen {
    int width = 640;
    int height = 0;
    std::vector<uint8_t> colours;       // width * height colour numbers, row by row
    std::array<uint32_t, 16> rgb = {};  // 0x00RRGGBB of each colour number
};

// Pictures are put whole (replacing what lies under them) and clipped to the screen;
// text is in the video BIOS font of the mode, slanted where the line asks, only the
// glyphs' pixels drawn.
TaskScreen drawTaskScreen(const RecordView& task);

// The pixels a text line covers on the task's screen (slanting aside).
struct LineBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
LineBox lineBox(const RecordView& task, const LineEntry& line);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

RgbImage rgbOf(const TaskScreen& screen);
// The frames as outlines with their numbers at the top left corner, the right one
// green, the others orange.
void markFrames(RgbImage& image, const RecordView& task);
// One frame's outline, as markFrames draws it.
void outlineFrame(RgbImage& image, const AnswerFrame& frame, uint32_t colour);
// Every frame outlined and numbered from firstNumber in one colour, telling none apart.
void numberFrames(RgbImage& image, const RecordView& task, uint32_t colour, int firstNumber);
// Averaged down to width x height.
RgbImage scaledTo(const RgbImage& image, int width, int height);

}  // namespace library
