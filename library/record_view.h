#pragma once
// A task record that sits whole in one memory block, walked in place: the header,
// the picture entries with their image blocks, the frames and the text lines, each
// checked to lie inside the record. Leaves out drawing; the runner draws the entries.
#include <cstdint>

#include "library/record_layout.h"

namespace library {

// The header fields (F, C, M, palette, P) and the frames, then the other entries.
struct RecordView : RecordOutline {
    PictureEntry pictures[MAX_PICTURES] = {};
    int16_t lineCount = 0;
    LineEntry lines[MAX_LINES] = {};
};

// Walks size bytes at record into view (pointers into the record). 0, or -1 when the
// record breaks the layout: a count beyond its limit, a mode other than 0-2, an image
// block not of its own size, a line longer than 78 characters or without its
// terminator, or bytes missing or left over.
int viewRecord(const uint8_t* record, uint32_t size, RecordView* view);

}  // namespace library
