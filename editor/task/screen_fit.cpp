// Items moved up onto a lower screen.
#include "editor/task/screen_fit.h"

#include <algorithm>
#include <cassert>

#include "editor/shell/text_style.h"

namespace editor::task {

// Fits a task to a screen of another height by changing only the y of its items. The largest row
// of the mode feeds both the check and the move, and framesFit should hold first, because moving a
// frame that is too tall would give it a negative y.
int16_t maxRowOfMode(int16_t mode) {
    static constexpr int16_t MAX_ROWS[] = {199, 349, 479};
    assert(mode >= 0 && mode <= 2 && "maxRowOfMode: display mode out of 0..2");
    return MAX_ROWS[mode];
}

bool framesFit(const library::Task& task, int16_t maxY) {
    for (int i = 0; i < task.frameCount; ++i)
        if (task.frames[i].height >= maxY) return false;
    return true;
}

void bringItemsOnScreen(library::Task& task, int16_t maxY) {
    for (int i = 0; i < task.frameCount; ++i) {
        library::AnswerFrame& frame = task.frames[i];
        // With maxY 199, a frame at y 180 of height 40 moves to 158, so its bottom edge is on row
        // 198.
        if (frame.y + frame.height >= maxY) frame.y = static_cast<int16_t>(maxY - 1 - frame.height);
    }
    for (int i = 0; i < task.textCount; ++i) {
        library::TextLine& line = task.lines[i];
        if (line.y + editor::shell::BIOS_TEXT_HEIGHT > maxY)
            line.y = static_cast<int16_t>(maxY - editor::shell::BIOS_TEXT_HEIGHT);
    }
    for (int i = 0; i < task.pictureCount; ++i) {
        library::Picture& picture = task.pictures[i];
        // A picture whose corner is still on the screen stays put, even if its lower part is cut
        // off. With maxY 199 and y 300, height 50 gives y 149, and height 250 gives 0.
        if (picture.y > maxY) picture.y = static_cast<int16_t>(std::max(0, maxY - picture.height));
    }
}

bool taskHoldsItems(const library::Task& task) {
    return task.frameCount + task.pictureCount + task.textCount > 0;
}

}  // namespace editor::task
