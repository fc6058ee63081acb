/*
 * Reports the first fault found, testing the frame count, then the correct frame's index, then
 * each frame's bounds in order.
 */
#include "library/showable.h"

#include "library/display_mode.h"

namespace library {

namespace {

bool frameOnScreen(const AnswerFrame& f, int mode) {
    // Both edges belong to the frame: on a 640-pixel row, x 600 with width 39 ends at 639 and
    // passes, width 40 does not.
    return f.width >= 0 && f.height >= 0 && f.x >= 0 && f.y >= 0 &&
           f.x + f.width < SCREEN_WIDTH_PX && f.y + f.height < screenHeightOf(mode);
}

}  // namespace

ShowCheck checkShowable(const RecordOutline& task) {
    if (task.frameCount < 1) return {ShowFault::NO_FRAME, -1};
    if (task.correctFrame < 0 || task.correctFrame >= task.frameCount)
        return {ShowFault::CORRECT_NOT_A_FRAME, -1};
    for (int k = 0; k < task.frameCount; ++k)
        if (!frameOnScreen(task.frames[k], task.mode)) return {ShowFault::FRAME_OFF_SCREEN, k};
    return {};
}

}  // namespace library
