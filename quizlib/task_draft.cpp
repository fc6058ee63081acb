/*
 * Turns a draft into the bytes of a library record. The buffer starts as a header and grows at its
 * end in a fixed order: pictures, frames, line count, lines. Nothing here checks limits, so the
 * draft must already keep its counts and sizes within the fields they are written to.
 */
#include "quizlib/task_draft.h"

#include "library/record_layout.h"

namespace quizlib {

std::vector<uint8_t> recordOf(const TaskDraft& draft) {
    std::vector<uint8_t> record(library::RECORD_HEADER_BYTES);
    library::RecordHeader header;
    header.frameCount = static_cast<int16_t>(draft.frames.size());
    header.correctFrame = draft.correct;
    header.mode = draft.mode;
    header.palette = draft.palette;
    header.pictureCount = static_cast<int16_t>(draft.pictures.size());
    library::encodeRecordHeader(header, record.data());
    // The pointer is good only until the record grows again, as resizing may move the buffer; each
    // use fills the new bytes at once.
    const auto grow = [&record](size_t bytes) {
        record.resize(record.size() + bytes);
        return record.data() + record.size() - bytes;
    };
    for (const DraftPicture& picture : draft.pictures) {
        library::Picture entry;
        entry.x = picture.x;
        entry.y = picture.y;
        library::encodePictureHeader(entry, static_cast<uint16_t>(picture.image.size()),
                                     grow(library::PICTURE_HEADER_BYTES));
        record.insert(record.end(), picture.image.begin(), picture.image.end());
    }
    for (const library::AnswerFrame& frame : draft.frames)
        library::encodeFrame(frame, grow(library::FRAME_BYTES));
    uint8_t* count = grow(library::COUNT_BYTES);
    // The count is stored low byte first with the high byte zero, so it holds for at most 255
    // lines.
    count[0] = static_cast<uint8_t>(draft.lines.size());
    count[1] = 0;
    for (const DraftLine& line : draft.lines) {
        library::TextLine entry;
        entry.x = line.x;
        entry.y = line.y;
        entry.colour = line.colour;
        library::encodeLineHeader(entry, grow(library::LINE_HEADER_BYTES));
        record.insert(record.end(), line.text.begin(), line.text.end());
        // The zero byte ends the text, whose length is not stored by this function.
        record.push_back(0);
    }
    return record;
}

}  // namespace quizlib
