#include "library/showable.h"

namespace library {

namespace {

constexpr int SCREEN_WIDTH = 640;

bool frameOnScreen(const AnswerFrame& f, int mode) {
    return f.width >= 0 && f.height >= 0 && f.x >= 0 && f.y >= 0 && f.x + f.width < SCREEN_WIDTH &&
           f.y + f.height < screenHeightOf(mode);
}

}  // namespace

int screenHeightOf(int mode) {
    constexpr int HEIGHTS[3] = {200, 350, 480};
    return HEIGHTS[mode];
}

ShowCheck checkShowable(const RecordOutline& task) {
    if (task.frameCount < 1) return {ShowFault::NO_FRAME, -1};
    if (task.correctFrame < 0 || task.correctFrame >= task.frameCount)
        return {ShowFault::CORRECT_NOT_A_FRAME, -1};
    for (int k = 0; k < task.frameCount; ++k)
        if (!frameOnScreen(task.frames[k], task.mode)) return {ShowFault::FRAME_OFF_SCREEN, k};
    return {};
}

}  // namespace library
