/*
 * Turns a task record into a picture in two stages. drawTaskScreen fills a grid of colour numbers,
 * pictures first and text over them, and works out an RGB value for each number; rgbOf then looks
 * up every pixel. Frames and their numbers go on the RGB image, so their colours need not be in
 * the task's palette. Marking has to come before scaledTo, because frame coordinates are in screen
 * pixels and would not fit a scaled image.
 */
#include "library/task_picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "library/display_mode.h"
#include "library/image_block.h"
#include "platform/colours/ega_colours.h"
#include "platform/fonts/rom_fonts.h"

namespace library {

namespace {

const uint8_t* const FONT_TABLES[3] = {platform::fonts::ROM_8X8, platform::fonts::ROM_8X14,
                                       platform::fonts::ROM_8X16};
constexpr int8_t KEEP_ENTRY = -1;
// The x word of a line carries both the slant bit and the column: 0x1050 is a slanted line at
// column 80.
constexpr uint16_t SLANT_FLAG = 0x1000;
constexpr uint16_t COLUMN_MASK = 0x3FF;
constexpr uint32_t RIGHT_FRAME = 0x00C853;
constexpr uint32_t OTHER_FRAME = 0xFF9100;
constexpr uint32_t LABEL_INK = 0x000000;
constexpr int FRAME_LINE = 2;  // pixels, so that the outline survives the scaling

// Clipping each pixel lets pictures and text run past an edge; without the x test, column 650 of a
// 640-pixel row would land in the next row.
void put(TaskScreen& s, int x, int y, uint8_t colour) {
    if (x >= 0 && x < s.width && y >= 0 && y < s.height)
        s.colours[static_cast<size_t>(y) * size_t(s.width) + size_t(x)] = colour;
}

void putImage(TaskScreen& s, const PictureEntry& picture) {
    // The image keeps each dimension less one, so a stored 15 means 16 pixels.
    const int width = imageWidthMinus1(picture.image) + 1;
    const int height = imageHeightMinus1(picture.image) + 1;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            put(s, picture.x + col, picture.y + row, imagePixel(picture.image, col, row));
}

// Rows from the bottom up; a slanted line moves one pixel right after the rows s2
// and s1, so its top leans right.
void putText(TaskScreen& s, const LineEntry& line, int mode) {
    const int h = glyphHeightOf(mode);
    const uint8_t* font = FONT_TABLES[mode];
    const bool slanted = (line.x & SLANT_FLAG) != 0;
    // Splits the glyph height for the slant. With h 16, s1 is 6 and s2 is 10: rows 16 to 11 stay
    // put, rows 10 to 7 move one pixel right and rows 6 to 1 move two.
    const int s1 = slanted ? (h + 2) / 3 : 0;
    const int s2 = slanted ? h - s1 : 0;
    const auto colour = static_cast<uint8_t>(line.colour & 0x0F);
    int left = line.x & COLUMN_MASK;
    for (int k = h; k >= 1; --k) {
        int x = left;
        for (const char* c = line.text; *c != '\0'; ++c, x += 8) {
            // Each glyph takes h bytes, so with h 8 the bottom row of 'A' (65) is byte 65 * 8 + 7
            // = 527. The cast keeps characters from 0x80 up from giving a negative index where
            // char is signed.
            const uint8_t glyph = font[static_cast<uint8_t>(*c) * h + (k - 1)];
            for (int bit = 0; bit < 8; ++bit)
                if ((glyph >> (7 - bit)) & 1) put(s, x + bit, line.y + k, colour);
        }
        // Unslanted text has both limits at 0, so its only step comes after the top row and moves
        // nothing.
        if (k - 1 == s2 || k - 1 == s1) ++left;
    }
}

void outline(RgbImage& image, const AnswerFrame& f, uint32_t colour) {
    const auto dot = [&](int x, int y) {
        if (x >= 0 && x < image.width && y >= 0 && y < image.height)
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = colour;
    };
    for (int t = 0; t < FRAME_LINE; ++t) {
        // Both ends are included: a frame at x 10 with width 20 has its sides at columns 10 and
        // 30. The next round of t draws inside that, at 11 and 29.
        for (int x = f.x; x <= f.x + f.width; ++x) {
            dot(x, f.y + t);
            dot(x, f.y + f.height - t);
        }
        for (int y = f.y; y <= f.y + f.height; ++y) {
            dot(f.x + t, y);
            dot(f.x + f.width - t, y);
        }
    }
}

// The frame's number in the 8 x 8 font at twice its size, on the frame's colour.
void label(RgbImage& image, const AnswerFrame& f, int number, uint32_t colour) {
    const std::string text = std::to_string(number);
    // Each digit is 16 pixels wide with a border of 2 all round, so the number 12 gets a box of 36
    // by 20.
    const int width = 16 * int(text.size()) + 4, height = 20;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int px = f.x + x, py = f.y + y;
            if (px < 0 || px >= image.width || py < 0 || py >= image.height) continue;
            uint32_t ink = colour;
            const int gx = (x - 2) / 2, gy = (y - 2) / 2;
            // x and y are tested themselves because (1 - 2) / 2 rounds to 0 and would pass for the
            // first glyph column or row.
            if (x >= 2 && y >= 2 && gy < 8 && gx < 8 * int(text.size())) {
                const uint8_t glyph =
                    platform::fonts::ROM_8X8[static_cast<uint8_t>(text[size_t(gx / 8)]) * 8 + gy];
                if ((glyph >> (7 - gx % 8)) & 1) ink = LABEL_INK;
            }
            image.pixels[size_t(py) * size_t(image.width) + size_t(px)] = ink;
        }
    }
}

}  // namespace

LineBox lineBox(const RecordView& task, const LineEntry& line) {
    const int h = glyphHeightOf(std::clamp<int>(task.mode, 0, 2));
    // The box starts at line.y + 1 because putText counts glyph rows from 1.
    return {line.x & COLUMN_MASK, line.y + 1, 8 * int(std::strlen(line.text)), h};
}

TaskScreen drawTaskScreen(const RecordView& task) {
    TaskScreen s;
    s.height = screenHeightOf(task.mode);
    s.colours.assign(size_t(s.width) * size_t(s.height), 0);
    for (int i = 0; i < 16; ++i) {
        // A palette shorter than 16 entries, or an entry of -1, leaves that colour at its power-on
        // value.
        const bool set = i < task.palette.size && task.palette.colors[i] != KEEP_ENTRY;
        s.rgb[size_t(i)] = platform::colours::egaRgbWord(
            set ? task.palette.colors[i] & 0x3F : platform::colours::POWER_ON_PALETTE[size_t(i)]);
    }
    // putImage overwrites its whole rectangle, so the text has to follow the pictures to stay
    // visible.
    for (int i = 0; i < task.pictureCount; ++i) putImage(s, task.pictures[i]);
    for (int i = 0; i < task.lineCount; ++i) putText(s, task.lines[i], task.mode);
    return s;
}

RgbImage rgbOf(const TaskScreen& screen) {
    RgbImage image{screen.width, screen.height, {}};
    image.pixels.reserve(screen.colours.size());
    for (uint8_t colour : screen.colours) image.pixels.push_back(screen.rgb[colour & 0x0F]);
    return image;
}

void markFrames(RgbImage& image, const RecordView& task) {
    for (int k = 0; k < task.frameCount; ++k)
        outline(image, task.frames[k], k == task.correctFrame ? RIGHT_FRAME : OTHER_FRAME);
    // Numbers wait for a second pass so that no later frame's outline cuts through them.
    for (int k = 0; k < task.frameCount; ++k)
        label(image, task.frames[k], k, k == task.correctFrame ? RIGHT_FRAME : OTHER_FRAME);
}

void outlineFrame(RgbImage& image, const AnswerFrame& frame, uint32_t colour) {
    outline(image, frame, colour);
}

void numberFrames(RgbImage& image, const RecordView& task, uint32_t colour, int firstNumber) {
    for (int k = 0; k < task.frameCount; ++k) outline(image, task.frames[k], colour);
    for (int k = 0; k < task.frameCount; ++k) label(image, task.frames[k], k + firstNumber, colour);
}

RgbImage scaledTo(const RgbImage& image, int width, int height) {
    RgbImage out{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
    for (int ty = 0; ty < height; ++ty) {
        const int y0 = ty * image.height / height;
        // At least one source row is taken, so enlarging works and n is never 0: going from 200
        // rows to 240, target row 0 would otherwise span 0 to 0.
        const int y1 = std::max(y0 + 1, (ty + 1) * image.height / height);
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = tx * image.width / width;
            const int x1 = std::max(x0 + 1, (tx + 1) * image.width / width);
            uint32_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (image.pixels[size_t(y) * size_t(image.width) + size_t(x)] >>
                                   (16 - 8 * c)) &
                                  0xFF;
            // Each channel is averaged on its own and rounded down, so 255 and 0 give 127.
            const uint32_t n = uint32_t((y1 - y0) * (x1 - x0));
            out.pixels[size_t(ty) * size_t(width) + size_t(tx)] =
                (sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n);
        }
    }
    return out;
}

}  // namespace library
