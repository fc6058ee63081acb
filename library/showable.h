#pragma once
// What the test screen needs of a task before it can put it: at least one answer frame,
// a right frame that is one of them (no answer could be right otherwise), and every
// frame with no negative extent and inside the screen of the task's mode.
#include "library/record_layout.h"

namespace library {

enum class ShowFault : uint8_t {
    NONE,
    NO_FRAME,
    CORRECT_NOT_A_FRAME,
    FRAME_OFF_SCREEN,  // frame: the first such frame
};

struct ShowCheck {
    ShowFault fault = ShowFault::NONE;
    int frame = -1;
};

ShowCheck checkShowable(const RecordOutline& task);

}  // namespace library
