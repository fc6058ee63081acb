/*
 * Draws a task's screen once for each request, adds the marks that the request calls for and
 * encodes the result as PNG. The three public functions share screenOf and differ in what they do
 * to the image before pngOf; exportPng without numbers also cuts it down to the pictures.
 */
#include "quizlib/task_images.h"

#include <algorithm>

#include "library/bytes.h"
#include "library/task_picture.h"
#include "library/task_png.h"

namespace quizlib {

namespace {

constexpr uint32_t ANSWER_OUTLINE = 0x00C853;
constexpr uint32_t FRAME_NUMBERS = 0xFF9100;

library::RgbImage screenOf(const library::RecordView& task) {
    return library::rgbOf(library::drawTaskScreen(task));
}

// Both edges are inclusive: left 10 and right 19 give 10 columns. The pixels are read without a
// range check, so the caller must clip the box to the image first.
library::RgbImage cut(const library::RgbImage& image, int left, int top, int right, int bottom) {
    library::RgbImage out{right - left + 1, bottom - top + 1, {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.pixels.push_back(image.pixels[size_t(y) * size_t(image.width) + size_t(x)]);
    return out;
}

}  // namespace

std::string shownPng(const library::RecordView& task, bool outlineAnswer) {
    library::RgbImage image = screenOf(task);
    // A right frame outside the task's frames leaves the screen without an outline instead of
    // indexing past them.
    if (outlineAnswer && task.correctFrame >= 0 && task.correctFrame < task.frameCount)
        library::outlineFrame(image, task.frames[task.correctFrame], ANSWER_OUTLINE);
    return library::pngOf(image);
}

std::string sheetPng(const library::RecordView& task) {
    library::RgbImage image = screenOf(task);
    library::markFrames(image, task);
    return library::pngOf(image);
}

std::string exportPng(const library::RecordView& task, bool numbered) {
    library::RgbImage image = screenOf(task);
    if (numbered) {
        library::numberFrames(image, task, FRAME_NUMBERS, 1);
        return library::pngOf(image);
    }
    if (task.pictureCount == 0) return {};
    // The box starts inside out, so the first picture sets all four edges.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int p = 0; p < task.pictureCount; ++p) {
        const library::PictureEntry& picture = task.pictures[p];
        left = std::min(left, int{picture.x});
        top = std::min(top, int{picture.y});
        // The block's first two words are the width and height less one, so the sum is the last
        // column itself: x 100 and a word of 39 end at 139.
        right = std::max(right, picture.x + library::getWord(picture.image));
        bottom = std::max(bottom, picture.y + library::getWord(picture.image + 2));
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width - 1);
    bottom = std::min(bottom, image.height - 1);
    // A box wholly off the screen turns inside out when clipped: on 640 columns, a picture at x
    // 700 leaves left at 640 and right at 639.
    if (left > right || top > bottom) return {};
    return library::pngOf(cut(image, left, top, right, bottom));
}

}  // namespace quizlib
