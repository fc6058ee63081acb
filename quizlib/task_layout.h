#pragma once
// A question laid out as one task the runner can show: the title on top, the question
// wrapped in the video BIOS font to the screen's width, each answer's lines inside an
// answer frame below, the right one marked, the picture beside the text or below it
// where it fits; everything inside the screen and clear of the runner's countdown bar,
// in colours that read on black. What cannot fit is refused with the reason.
#include <cstdint>
#include <string>

#include "quizlib/question.h"
#include "quizlib/task_draft.h"

namespace quizlib {

struct LayoutOptions {
    int mode = library::DEFAULT_DISPLAY_MODE;
    bool dither = true;
};

// The picture a question names, read by the caller: its bytes, or empty where it could
// not be read (reason says why).
struct PictureFile {
    std::string bytes;
    std::string reason;
};

// The rows the runner's countdown bar takes at the top of the screen.
constexpr int BAR_ROWS = 9;
constexpr uint16_t TITLE_COLOUR = 14;   // yellow
constexpr uint16_t TEXT_COLOUR = 15;    // white
constexpr uint16_t ANSWER_COLOUR = 11;  // light cyan

// From one text row's y to the next in display mode 0, 1 or 2: the glyphs and 3 rows.
int rowStepOf(int mode);

// Lays question out into draft; false with the refusal (its line the question's).
bool layOutTask(const Question& question, const PictureFile* picture, const LayoutOptions& options,
                TaskDraft* draft, Refusal* refusal);

}  // namespace quizlib
