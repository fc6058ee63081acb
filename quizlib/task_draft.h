#pragma once
// A task as quizlib makes it before it is a record: the display mode, the palette, the
// frames with the right one, the pictures as image blocks and the lines in CP866; and
// the record of it, as a library stores it.
#include <cstdint>
#include <string>
#include <vector>

#include "library/task.h"

namespace quizlib {

struct DraftPicture {
    int16_t x = 0;
    int16_t y = 0;
    std::vector<uint8_t> image;  // the ImageBlock
};

struct DraftLine {
    uint16_t x = 0;
    int16_t y = 0;
    uint16_t colour = 15;
    std::string text;  // CP866, at most 78 characters
};

struct TaskDraft {
    int16_t mode = library::DEFAULT_DISPLAY_MODE;
    library::Palette palette = library::EGA_DEFAULT_PALETTE;
    std::vector<library::AnswerFrame> frames;
    int16_t correct = 0;
    std::vector<DraftPicture> pictures;
    std::vector<DraftLine> lines;
};

std::vector<uint8_t> recordOf(const TaskDraft& draft);

}  // namespace quizlib
