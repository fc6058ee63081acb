#pragma once
// What a class would run into with a library: the tasks the runner cannot show and why
// (the start-up check's own reasons: a broken record, 64 KiB or more, no frame, a right
// frame that is none of the frames, a frame off the screen), and the slips it would show
// all the same: frames that overlap, text off the screen, a record near the runner's
// 64 KiB, tasks that are byte for byte the same or have the same text.
#include <cstdint>
#include <vector>

#include "quizlib/library_image.h"

namespace quizlib {

enum class Finding : uint8_t {
    BROKEN_RECORD,        // the record breaks the layout (cannot be shown)
    RECORD_TOO_LARGE,     // 64 KiB or more (cannot be shown)
    NO_FRAME,             // (cannot be shown)
    FRAME_OFF_SCREEN,     // a: the frame (cannot be shown)
    CORRECT_NOT_A_FRAME,  // (cannot be shown)
    FRAMES_OVERLAP,       // a and b: the frames
    TEXT_OFF_SCREEN,      // a: the line
    RECORD_NEAR_LIMIT,
    SAME_AS,       // a: the earlier task with the same bytes
    SAME_TEXT_AS,  // a: the earlier task with the same text lines
};

struct TaskFinding {
    int task = 0;
    Finding finding = Finding::BROKEN_RECORD;
    int a = -1;
    int b = -1;
};

// The findings, task by task in order.
std::vector<TaskFinding> checkLibrary(const LibraryImage& image);

}  // namespace quizlib
